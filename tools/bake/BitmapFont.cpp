#include "bake/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "bake/Face.h"
#include "bake/Glyph.h"
#include "bake/Packer.h"
#include "bake/Parallel.h"
#include "bake/Picture.h"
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
  const std::string svg = fillTemplate(style, parameters);
  const Bitmap canvas = Bitmap::fromSvg(svg, 1);
  // A clear pixel all round keeps the neighbours on the page out of the filtered edge. The metrics are those of the
  // base page; the larger pages are drawn afresh in the same rectangles, so that they are sharp, not enlarged.
  const Rect ink = canvas.ink();
  const Rect area{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  return {.character = character,
          .pixels = canvas.cropped(area),
          .fullPixels = Bitmap::fromSvg(svg, fullScale, area),
          .place = area,
          .xOffset = area.x - pen + static_cast<int>(font.tracking / 2),
          .yOffset = area.y - pen + font.base,
          .advance = static_cast<int>(std::lround(face.advance(character) + font.tracking))};
}

void packGlyphs(std::vector<Glyph>& glyphs, const FontSettings& font) {
  std::vector<Rect*> places;
  places.reserve(glyphs.size());
  for (Glyph& glyph : glyphs) places.push_back(&glyph.place);
  const std::vector<bool> placed =
      Packer(font.width, font.height, font.spacing, Packer::strategies.front()).place(places);
  if (std::find(placed.begin(), placed.end(), false) != placed.end()) {
    throw std::runtime_error("the glyphs do not fit the page");
  }
}

/// At base scale, or at `fullScale`.
Bitmap drawPage(const std::vector<Glyph>& glyphs, const FontSettings& font, int scale) {
  Bitmap page(font.width * scale, font.height * scale);
  for (const Glyph& glyph : glyphs) {
    page.paste(scale == 1 ? glyph.pixels : glyph.fullPixels, glyph.place.x * scale, glyph.place.y * scale);
  }
  return page;
}

/// The name under which the game looks for a page's larger images: "hud-rings@2x.png".
std::string variantOf(const std::string& file, const std::string& suffix) {
  return std::string(file).insert(std::min(file.rfind('.'), file.size()), suffix);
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
    const std::set<char> unique(font.characters.begin(), font.characters.end());
    const std::vector<char> characters(unique.begin(), unique.end());
    std::vector<Glyph> glyphs{{.yOffset = font.spaceYOffset, .advance = font.spaceAdvance}};
    glyphs.resize(characters.size() + 1);
    parallelFor(characters.size(),
                [&](std::size_t i) { glyphs[i + 1] = drawGlyph(characters[i], outlines, font, svg); });
    packGlyphs(glyphs, font);

    const std::string page = "Fonts/" + font.file;
    std::vector<std::string> files{page, variantOf(page, "@2x"), variantOf(page, "@4x"),
                                   "Fonts/" + source.filename().string()};
    const Bitmap full = drawPage(glyphs, font, fullScale);
    const std::function<std::string()> contents[] = {[&] { return drawPage(glyphs, font, 1).png(); },
                                                     [&] { return full.halved().png(); }, [&] { return full.png(); },
                                                     [&] { return describe(glyphs, font).dump(); }};
    parallelFor(files.size(), [&](std::size_t i) { writeFile(out / files[i], contents[i]()); });
    return files;
  };
  return {"fonts/" + source.stem().string(),
          Fingerprint().add(readFile(source)).add(readFile(face)).add(readFile(style)),
          [=](const fs::path& out) { return blaming(source, [&] { return run(out); }); }};
}

}  // namespace zumbalo::bake
