/*
 * Packs drawn pictures into the pages of an atlas and writes each page as images with a JSON table
 * of its rectangles. Pictures are drawn and cropped in parallel, and equal results share one cell.
 * Pages are then filled one after another until no cell is left, and writing starts only once
 * every cell has its place. Places and sizes are in base pixels; they are multiplied by fullScale
 * where bitmaps are touched. The job's fingerprint covers the settings and the sources that decide
 * the result.
 */
#include "bake/Atlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Packer.h"
#include "bake/Parallel.h"

namespace zumbalo::bake {

// A field that is absent from the JSON keeps its default. A new setting has to be added here, or
// it is neither read nor part of the fingerprint that atlasJob takes from this form.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AtlasSettings, name, folder, width, height, numbered, trimmed,
                                                sourceFields, withoutSourceFields, rectangles, packFirst, alternativeTo)

namespace {

using nlohmann::json;

/// Base pixels between rectangles. Each of two neighbours fills its half with its own edge, so that filtering neither
/// fades an edge nor mixes in the other's.
constexpr int gap = 2;
// Pages count from 1, which leaves 0 free for this.
constexpr int unplaced = 0;

/// A rectangle of a page, shown by one frame or by several that look the same.
struct Cell {
  Bitmap pixels;
  Rect place;
  int page = unplaced;
  bool packFirst = false;
};

/// A picture, and the part of it that its cell holds; in base pixels.
struct Frame {
  const Picture* picture = nullptr;
  int width = 0;
  int height = 0;
  Rect part;
  // An index and not a pointer, since the list of cells still grows while frames are matched to
  // it.
  std::size_t cell = 0;
};

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// The base pixels that cover an area of `fullScale`, grown to an even size.
Rect evenCover(const Rect& area) {
  const auto length = [](int start, int extent) {
    // The end is rounded up and the start down. With a fullScale of 4, a start of 5 and an extent
    // of 10, the end 15 gives 4 and the start 1: 3 pixels, grown to 4. An extent of 0 still gives
    // 2.
    const int covered = (start + extent + fullScale - 1) / fullScale - start / fullScale;
    return std::max(2, covered + covered % 2);
  };
  return {area.x / fullScale, area.y / fullScale, length(area.x, area.width), length(area.y, area.height)};
}

/// The frames of one load name, drawn and given their places.
class Atlas {
public:
  Atlas(const AtlasSettings& settings, const std::vector<Picture>& pictures) : settings(settings) {
    draw(pictures);
    // Each round puts at least one cell on a new page or throws, so the loop ends. Without
    // numbering there is only one page, and a frame left over after it is an error.
    while (const Frame* waiting = firstUnplaced()) {
      if ((pages > 0 && !settings.numbered) || !fillPage(++pages)) {
        throw FileError(
            waiting->picture->source,
            fmt::format("\"{}\" ({} x {}) fits no page of \"{}\" ({} x {})", waiting->picture->name,
                        waiting->part.width, waiting->part.height, settings.name, settings.width, settings.height));
      }
    }
  }

  std::vector<std::string> write(const fs::path& out) const {
    std::vector<std::vector<std::string>> written(pages);
    // Each page writes to its own slot, so no lock is needed and the list of files keeps the order
    // of the pages.
    parallelFor(pages, [&](std::size_t i) {
      const int page = static_cast<int>(i) + 1;
      const std::string name = settings.folder + '/' + settings.name + (settings.numbered ? std::to_string(page) : "");
      written[i] = writeVariants(image(page), out, name);
      writeFile(out / written[i].emplace_back(name + ".json"), table(page).dump());
    });
    std::vector<std::string> files;
    for (const auto& some : written) files.insert(files.end(), some.begin(), some.end());
    return files;
  }

private:
  void draw(const std::vector<Picture>& pictures) {
    // Sized before the parallel part, in which each index touches only its own frame and bitmap.
    frames.resize(pictures.size());
    std::vector<Bitmap> parts(pictures.size());
    parallelFor(pictures.size(), [&](std::size_t i) {
      const Bitmap whole = pictures[i].draw();
      Rect part = evenCover(settings.trimmed ? whole.ink() : Rect{0, 0, whole.width, whole.height});
      if (const auto larger = settings.rectangles.find(pictures[i].name); larger != settings.rectangles.end()) {
        // The rectangle grows to the right and downwards only; its corner stays. Since the given
        // sizes are even, the result is too.
        part.width = std::max(part.width, larger->second[0]);
        part.height = std::max(part.height, larger->second[1]);
      }
      frames[i] = {&pictures[i], whole.width / fullScale, whole.height / fullScale, part};
      parts[i] = whole.cropped(part * fullScale);
    });

    // One after another and in the given order, so that equal pictures always fall to the first
    // one's cell.
    for (std::size_t i = 0; i < frames.size(); ++i) {
      Frame& frame = frames[i];
      const auto same =
          std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.pixels == parts[i]; });
      // If nothing matched, this is the index that the cell pushed on the next line will have.
      frame.cell = same - cells.begin();
      if (same == cells.end()) cells.push_back({.pixels = std::move(parts[i]), .place = frame.part});
      const std::string& name = frame.picture->name;
      // One frame is enough to bring a shared cell forward. The setting names the part before the
      // slash: "menus/btn-play" belongs to "menus", and a name without a slash counts whole.
      cells[frame.cell].packFirst |= contains(settings.packFirst, name.substr(0, name.find('/')));
    }
  }

  const Frame* firstUnplaced() const {
    const auto found = std::find_if(frames.begin(), frames.end(),
                                    [this](const Frame& frame) { return cells[frame.cell].page == unplaced; });
    return found == frames.end() ? nullptr : &*found;
  }

  /// False if the page stays empty.
  bool fillPage(int page) {
    const auto area = [&](Packer::Strategy strategy) {
      const int filled = pack(page, strategy);
      // Undoes the trial, or the next strategy would find no cells waiting.
      for (Cell& cell : cells) {
        if (cell.page == page) cell.page = unplaced;
      }
      return filled;
    };
    // Tries the strategies, then packs again with the one that covered the most area, since the
    // trials left no cell on the page.
    return pack(page, std::ranges::max(Packer::strategies, {}, area)) > 0;
  }

  /// Puts on the page what fits of the cells that have no place yet, and gives the area that they cover.
  int pack(int page, Packer::Strategy strategy) {
    Packer packer(settings.width, settings.height, gap, strategy);
    int filled = 0;
    // Both rounds use the same packer, so the second gets only the room that the first has left.
    for (const bool first : {true, false}) {
      std::vector<Cell*> waiting;
      // Runs parallel to the list of waiting cells; the packer writes the corners straight into
      // them.
      std::vector<Rect*> places;
      for (Cell& cell : cells) {
        if (cell.page != unplaced || cell.packFirst != first) continue;
        waiting.push_back(&cell);
        places.push_back(&cell.place);
      }
      const std::vector<bool> placed = packer.place(places);
      for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (!placed[i]) continue;
        waiting[i]->page = page;
        filled += places[i]->width * places[i]->height;
      }
    }
    return filled;
  }

  Bitmap image(int page) const {
    Bitmap sheet(settings.width * fullScale, settings.height * fullScale);
    for (const Cell& cell : cells) {
      if (cell.page == page)
        sheet.paste(cell.pixels, cell.place.x * fullScale, cell.place.y * fullScale, gap / 2 * fullScale);
    }
    return sheet;
  }

  bool hasSourceFields(const Frame& frame) const {
    // A part that differs from its picture always needs the fields: a picture 25 wide has a part
    // of 26, and only they tell the real width.
    if (settings.trimmed || frame.part != Rect{0, 0, frame.width, frame.height}) return true;
    return settings.sourceFields && !contains(settings.withoutSourceFields, frame.picture->name);
  }

  json table(int page) const {
    json rectangles = json::array();
    json index = json::object();
    for (const Frame& frame : frames) {
      const Cell& cell = cells[frame.cell];
      if (cell.page != page) continue;
      json rectangle{
          {"x", cell.place.x}, {"y", cell.place.y}, {"width", cell.place.width}, {"height", cell.place.height}};
      if (hasSourceFields(frame)) {
        rectangle.update({{"sourceX", frame.part.x},
                          {"sourceY", frame.part.y},
                          {"sourceWidth", frame.width},
                          {"sourceHeight", frame.height}});
      }
      rectangles.push_back(rectangle);
      // Taken after the push, so the index counts from 1 and within this page. Frames that share a
      // cell still get a rectangle each, as their source fields may differ.
      index[frame.picture->name] = rectangles.size();
    }
    return {{"sheet",
             {{"frames", rectangles}, {"sheetContentWidth", settings.width}, {"sheetContentHeight", settings.height}}},
            {"frameIndex", index}};
  }

  const AtlasSettings& settings;
  std::vector<Frame> frames;
  std::vector<Cell> cells;
  int pages = 0;
};

}  // namespace

std::vector<AtlasSettings> readAtlasSettings(const fs::path& file) {
  auto atlases = blaming(file, [&] { return readJson(file).get<std::vector<AtlasSettings>>(); });
  // A power of two shares no bit with the number below it: 256 & 255 is 0, but 300 & 299 is 296.
  // The comparison with the gap also keeps out 0, which would pass the bit test.
  const auto isPageSide = [](int length) { return length > gap && (length & (length - 1)) == 0; };
  for (const AtlasSettings& atlas : atlases) {
    if (!isPageSide(atlas.width) || !isPageSide(atlas.height)) {
      throw FileError(file, fmt::format("the width and height of \"{}\" must be powers of two", atlas.name));
    }
    for (const auto& [name, size] : atlas.rectangles) {
      if (size[0] % 2 != 0 || size[1] % 2 != 0)
        throw FileError(file, fmt::format("the rectangle of \"{}\" must have an even width and height", name));
    }
  }
  return atlases;
}

Job atlasJob(const AtlasSettings& settings, std::vector<Picture> frames) {
  Fingerprint sources;
  sources.add(json(settings).dump());
  // Names count as well as drawings, since they end up in the table and decide which cells are
  // packed first.
  for (const Picture& frame : frames) sources.add(frame.name).add(frame.svg);
  // The job owns copies of the settings and the pictures, because Atlas only refers to them and
  // the job may run after this call has returned.
  return {settings.name, sources,
          [settings, frames = std::move(frames)](const fs::path& out) { return Atlas(settings, frames).write(out); }};
}

}  // namespace zumbalo::bake
