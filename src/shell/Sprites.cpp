/*
 * Loads picture atlases, each a JSON frame table beside a PNG, and finds their frames by name.
 * `loadSheet` tries file names through `tryAtlas`, which appends the frames to `sheets` and
 * records each name's atlas and index in `places`. Lookups go from `places` into `sheets`, so the
 * two must change together. `newSprite` builds on the same lookups to turn named runs of frames
 * into sequences.
 */
#include "shell/Sprites.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "shell/Json.h"
#include "shell/Logger.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;

struct FrameTable {
  engine::Size size;
  std::vector<engine::SheetFrame> frames;
};

engine::SheetFrame readFrame(const json& frame) {
  engine::SheetFrame result{
      .rectangle = engine::Bounds::at({frame.at("x"), frame.at("y")}, {frame.at("width"), frame.at("height")})};
  if (frame.contains("sourceX")) {
    const engine::Vec2 offset{frame.at("sourceX"), frame.at("sourceY")};
    // The source rectangle is measured from the frame's own corner, hence the sign: a `sourceX` of
    // 3 and `sourceY` of 2 put its corner at -3, -2.
    result.source = engine::Bounds::at(offset * -1, {frame.at("sourceWidth"), frame.at("sourceHeight")});
  }
  return result;
}

std::optional<FrameTable> readFrameTable(std::string_view bytes) try {
  // `value()` throws if parsing failed, so bad JSON ends in the same handler as a missing key.
  const json document = parseJson(bytes).value();
  const json& sheet = document.at("sheet");
  FrameTable table{.size = {sheet.at("sheetContentWidth"), sheet.at("sheetContentHeight")}};
  for (const json& frame : sheet.at("frames")) table.frames.push_back(readFrame(frame));
  for (const auto& [name, number] : document.at("frameIndex").items()) {
    // The document counts frames from 1, so number 1 names `frames[0]`. A 0 wraps round to a huge
    // index, which `at` rejects, and the whole table is dropped.
    table.frames.at(number.get<std::size_t>() - 1).name = name;
  }
  return table;
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace

void Sprites::loadSheet(std::string_view sheet, std::string_view assetsDir) {
  if (sheet.empty() || loadNames.contains(sheet)) return;
  const std::string stem = fmt::format("{}Sprites/{}", assetsDir, sheet);
  bool hasLoaded = tryAtlas(stem);
  // Pages must be numbered without a gap: with 1, 2 and 4 present, the loop stops at 3 and 4 is
  // not loaded.
  for (int page = 1; tryAtlas(stem + std::to_string(page)); ++page) hasLoaded = true;
  // A name that gave nothing is not remembered, so a later call tries it again.
  if (hasLoaded) loadNames.emplace(sheet);
}

bool Sprites::tryAtlas(const std::string& path) {
  std::string modulePath = path;
  std::ranges::replace(modulePath, '/', '.');
  log("SPRITES >> load file: {}", modulePath);
  const engine::FileContent file =
      engine.ports.files.read(engine::Folder::Resources, path + ".json", engine::Files::defaultMaxBytes);
  if (file.error) return false;
  const std::optional<FrameTable> table = readFrameTable(file.bytes);
  if (!table) return false;

  log("SPRITES >> load sheet: {} {}", path.substr(path.rfind('/') + 1), sheets.size());
  std::vector<engine::FrameRef> frames = engine.images.loadSheet(path + ".png", table->size, table->frames);
  if (frames.empty()) return false;
  // `sheets.size()` is the index this atlas gets from the `push_back` below, so the order matters.
  // `try_emplace` keeps the earlier place when a name is known already: the atlas loaded first
  // wins.
  for (std::size_t i = 0; i < frames.size(); ++i) places.try_emplace(frames[i]->name, Place{sheets.size(), i});
  sheets.push_back(std::move(frames));
  return true;
}

void Sprites::removeSheets() {
  // Lets `loadSheet` read the same names again. `reported` is kept, so an unknown name is not
  // logged a second time after a reload.
  loadNames.clear();
  sheets.clear();
  places.clear();
}

/// The named frame and all that follow it in its atlas.
std::span<const engine::FrameRef> Sprites::framesFrom(std::string_view name) const {
  const auto found = places.find(name);
  if (found == places.end()) return {};
  // The view points into `sheets` and must not be held across `removeSheets`.
  return std::span{sheets[found->second.atlas]}.subspan(found->second.index);
}

engine::FrameRef Sprites::findSheet(std::string_view frameName) const {
  const auto found = places.find(frameName);
  if (found == places.end()) return nullptr;
  const Place& place = found->second;
  log("SPRITES >> found frame: {} at {} {}", place.index + 1, place.atlas + 1, frameName);
  return sheets[place.atlas][place.index];
}

engine::FrameRef Sprites::frame(std::string_view name) {
  engine::FrameRef found = findSheet(name);
  if (!found && reported.emplace(name).second) log.force("SPRITES >> unknown frame: {}", name);
  return found;
}

engine::Sprite Sprites::newSprite(engine::Group& parent, std::span<const SequenceEntry> entries,
                                  const engine::Setup& setup) {
  std::vector<engine::Sequence> sequences;
  sequences.reserve(entries.size());
  for (const SequenceEntry& entry : entries) {
    // The first frame goes through `frame`, so an unknown name is logged; the sequence then holds
    // a single null frame.
    std::vector frames{frame(entry.frame)};
    const auto run = framesFrom(entry.frame);
    // Stops at the end of the atlas: a `count` of 4 from index 7 of 10 frames gives 3. A `count`
    // of 0 or less still leaves the first frame, and `cmp_less` keeps a negative one from turning
    // into a huge unsigned number.
    for (std::size_t i = 1; i < run.size() && std::cmp_less(i, entry.count); ++i) frames.push_back(run[i]);
    sequences.push_back({std::string{entry.name}, std::move(frames), entry.time, entry.loopCount, entry.loopDirection});
  }
  return {parent, engine.clock, std::move(sequences), setup};
}

}  // namespace zumbalo::shell
