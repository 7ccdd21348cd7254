/*
 * Builds bitmap fonts from JSON descriptors and their page images, and keeps each under its
 * charset. `operator[]` loads a font the first time it is asked for, and `registerAll` asks for
 * every one in `sources` ahead of time. A load that fails is logged and gives a font without
 * characters, so callers get a reference either way.
 */
#include "shell/Charsets.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "shell/Json.h"
#include "shell/Logger.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;

struct Source {
  Charset charset;
  std::string_view descriptor;
  double scale;
};

constexpr std::array sources{
    Source{Charset::Snowdream1, "snowdream1", 0.5},
    Source{Charset::UpgradeMenu, "snowdream1", 0.25},
    Source{Charset::FruitCount, "snowdream-fruitcount", 0.5},
    Source{Charset::Score, "snowdream-score", 0.5},
    Source{Charset::HudScore, "snowdream-hud-score", 0.5},
    Source{Charset::ItemCost, "snowdream-itemcost", 0.25},
    Source{Charset::HudRings, "hud-rings", 0.25},
    Source{Charset::LvlUp, "hud-rings", 0.5},
};

// A field that is absent or of the wrong type throws out of here, and `load` catches it.
engine::FontDescriptor readDescriptor(const json& document) {
  const json& common = document.at("common");
  engine::FontDescriptor descriptor{.lineHeight = common.at("lineHeight"),
                                    .page = {common.at("scaleW"), common.at("scaleH")}};
  for (const json& glyph : document.at("chars")) {
    descriptor.characters.push_back(
        {.id = glyph.at("id").get<std::uint32_t>(),
         .rectangle = engine::Bounds::at({glyph.at("x"), glyph.at("y")}, {glyph.at("width"), glyph.at("height")}),
         .offset = {glyph.at("xoffset"), glyph.at("yoffset")},
         .advance = glyph.at("xadvance")});
  }
  for (const json& pair : document.at("kerning")) {
    descriptor.kerning[{pair.at("first").get<std::uint32_t>(), pair.at("second").get<std::uint32_t>()}] =
        pair.at("amount");
  }
  return descriptor;
}

}  // namespace

void Charsets::registerAll() {
  for (const Source& source : sources) (*this)[source.charset];
}

engine::Typeface& Charsets::operator[](Charset charset) {
  // A failed font is stored too, so it is logged once and not tried again. Later insertions leave
  // the returned reference valid, as `std::map` does not move its elements.
  if (!fonts.contains(charset)) fonts.emplace(charset, load(charset));
  return fonts.at(charset);
}

engine::BitmapFont Charsets::load(Charset charset) {
  const Source& source = *std::ranges::find(sources, charset, &Source::charset);
  const std::string path = fmt::format("Fonts/{}.json", source.descriptor);
  try {
    const auto file = engine.ports.files.read(engine::Folder::Resources, path, engine::Files::defaultMaxBytes);
    const json document = parseJson(file.bytes).value();
    if (const engine::FrameRef page =
            engine.images.load("Fonts/" + document.at("info").at("file").get<std::string>())) {
      return {readDescriptor(document), page->texture, source.scale};
    }
    log.force("FONTS >> error: cannot load the page of {}", path);
  } catch (const std::exception&) {
    log.force("FONTS >> error: cannot read {}", path);
  }
  return {{.page = {1, 1}}, nullptr, source.scale};
}

}  // namespace zumbalo::shell
