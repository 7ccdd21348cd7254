#include "bake/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "bake/Face.h"
#include "bake/Glyph.h"
#include "bake/Packer.h"
#include "bake/Template.h"

namespace zumbalo::bake {
namespace {

using nlohmann::json;

/// A file of assets/fonts/bitmap/. Lengths are pixels of the page.
struct FontSettings {
  /// The page's file name.
  std::string file;
  int width = 0;
  int height = 0;
  int spacing = 0;
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  /// Besides the space.
  std::string characters;
  int spaceAdvance = 0;
  int spaceYOffset = 0;
  /// The width of the dark line around a glyph.
  double rim = 0;
  /// Added to every advance, so that a glyph's rim does not cover the face of the one before.
  double tracking = 0;
  /// The face's colours, from top to bottom.
  std::array<std::string, 3> colours;
  /// By the pair's two characters.
  std::map<std::string, int> kerning;
  /// How many further pairs to kern by eye.
  std::size_t autoKerning = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FontSettings, file, width, height, spacing, size, lineHeight, base,
                                                characters, spaceAdvance, spaceYOffset, rim, tracking, colours, kerning,
                                                autoKerning)

/// The name that the game asks for the face by.
constexpr const char* faceName = "SnowDream";

Glyph drawGlyph(char character, const Face& face, const FontSettings& font, const std::string& style) {
  // The pen stands in the middle of the canvas.
  const int pen = font.size * 3 / 2;
  const Parameters parameters{{"outline", face.outline(character)},
                              {"pen", static_cast<double>(pen)},
                              {"size", static_cast<double>(font.size)},
                              {"rim", font.rim},
                              {"top", font.colours[0]},
                              {"middle", font.colours[1]},
                              {"bottom", font.colours[2]}};
  const Bitmap canvas = Bitmap::fromSvg(fillTemplate(style, parameters), 1);
  // A clear pixel all round keeps the neighbours on the page out of the filtered edge.
  const Rect ink = canvas.ink();
  const Rect area{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  return {.character = character,
          .pixels = canvas.cropped(area),
          .place = area,
          .xOffset = area.x - pen + static_cast<int>(font.tracking / 2),
          .yOffset = area.y - pen + font.base,
          .advance = static_cast<int>(std::lround(face.advance(character) + font.tracking))};
}

Bitmap packPage(std::vector<Glyph>& glyphs, const FontSettings& font) {
  std::vector<Rect*> places;
  places.reserve(glyphs.size());
  for (Glyph& glyph : glyphs) places.push_back(&glyph.place);
  const std::vector<bool> placed =
      Packer(font.width, font.height, font.spacing, Packer::strategies.front()).place(places);
  if (std::find(placed.begin(), placed.end(), false) != placed.end()) {
    throw std::runtime_error("the glyphs do not fit the page");
  }
  Bitmap page(font.width, font.height);
  for (const Glyph& glyph : glyphs) page.paste(glyph.pixels, glyph.place.x, glyph.place.y);
  return page;
}

json describe(const std::vector<Glyph>& glyphs, const FontSettings& font) {
  json chars = json::array();
  for (const Glyph& glyph : glyphs) {
    chars.push_back({{"id", static_cast<int>(glyph.character)},
                     {"x", glyph.place.x},
                     {"y", glyph.place.y},
                     {"width", glyph.place.width},
                     {"height", glyph.place.height},
                     {"xoffset", glyph.xOffset},
                     {"yoffset", glyph.yOffset},
                     {"xadvance", glyph.advance},
                     {"page", 0},
                     {"chnl", 0},
                     {"letter", glyph.character == ' ' ? "space" : std::string(1, glyph.character)}});
  }

  std::vector<KerningPair> pairs = kernLoosestPairs(glyphs, font.autoKerning);
  for (const auto& [pair, amount] : font.kerning) pairs.push_back({pair.at(0), pair.at(1), amount});
  json kerning = json::array();
  for (const KerningPair& pair : pairs) {
    kerning.push_back(
        {{"first", static_cast<int>(pair.first)}, {"second", static_cast<int>(pair.second)}, {"amount", pair.amount}});
  }

  const json info{{"face", faceName},
                  {"file", font.file},
                  {"size", font.size},
                  {"bold", 0},
                  {"italic", 0},
                  {"charset", ""},
                  {"unicode", 0},
                  {"stretchH", 100},
                  {"smooth", 1},
                  {"aa", 1},
                  {"padding", {0, 0, 0, 0}},
                  {"spacing", font.spacing},
                  {"charsCount", chars.size()},
                  {"kerningsCounts", kerning.size()}};
  const json common{{"lineHeight", font.lineHeight}, {"base", font.base}, {"scaleW", font.width},
                    {"scaleH", font.height},         {"pages", 1},        {"packed", 0}};
  return {{"info", info}, {"common", common}, {"chars", chars}, {"kerning", kerning}};
}

}  // namespace

Job bitmapFontJob(const fs::path& source, const fs::path& face, const fs::path& style) {
  const auto run = [=](const fs::path& out) {
    const auto font = readJson(source).get<FontSettings>();
    const Face outlines(face, font.size);
    const std::string svg = readFile(style);
    std::vector<Glyph> glyphs{{.yOffset = font.spaceYOffset, .advance = font.spaceAdvance}};
    for (const char character : std::set(font.characters.begin(), font.characters.end())) {
      glyphs.push_back(drawGlyph(character, outlines, font, svg));
    }

    std::vector<std::string> files{"Fonts/" + font.file, "Fonts/" + source.filename().string()};
    writeFile(out / files[0], packPage(glyphs, font).png());
    writeFile(out / files[1], describe(glyphs, font).dump());
    return files;
  };
  return {"fonts/" + source.stem().string(),
          Fingerprint().add(readFile(source)).add(readFile(face)).add(readFile(style)),
          [=](const fs::path& out) { return blaming(source, [&] { return run(out); }); }};
}

}  // namespace zumbalo::bake
