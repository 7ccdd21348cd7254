#include "platform/graphics/TrueTypeFonts.h"

#include <algorithm>

namespace zumbalo::platform {
namespace {

using engine::Glyph;

constexpr double lineHeightInEms = 1.2;

/// Small text is drawn at twice the screen's resolution, which keeps it sharp wherever it falls between pixels.
int rasterSizeFor(double emPixels) {
  constexpr double oversampledUpTo = 96;
  constexpr double largest = 320;
  const double size = std::max(emPixels, std::min(2 * emPixels, oversampledUpTo));
  return static_cast<int>(std::lround(std::clamp(size, 1.0, largest)));
}

/// A font at one size. Its capitals stand in the middle of its lines, so a text centres well on a button.
class Face : public engine::Typeface {
public:
  Face(FontFile& ownFont, FontFile& spareFont, GlyphAtlas& glyphAtlas, double size, double pixelsPerUnit)
      : font(ownFont),
        spare(spareFont),
        atlas(glyphAtlas),
        em(size),
        baseline((lineHeightInEms + font.capHeight()) / 2 * em),
        rasterSize(rasterSizeFor(em * pixelsPerUnit)) {}

  Glyph glyph(char32_t character) override {
    // Whatever neither font has shares one question mark, so that no text can fill the atlas.
    const auto known = glyphs.find(character);
    if (known != glyphs.end()) return known->second;
    if (character < U' ') return character == U'\t' ? glyph(U' ') : Glyph{};
    FontFile& source = font.has(character) ? font : spare;
    if (!source.has(character) && character != U'?') return glyph(U'?');
    return glyphs[character] = draw(source, character);
  }

  double kerning(char32_t first, char32_t second) override { return font.kerning(first, second) * em; }
  double lineHeight() const override { return lineHeightInEms * em; }

private:
  Glyph draw(FontFile& source, char32_t character) {
    Glyph made;
    if (const std::optional<FontFile::Raster> raster = source.rasterise(character, rasterSize)) {
      const double unit = em / rasterSize;
      made = atlas.add(raster->pixels);
      made.box = engine::Bounds::at(raster->offset * unit + engine::Vec2{0, baseline},
                                    {raster->pixels.width() * unit, raster->pixels.height() * unit});
    }
    made.advance = source.advance(character) * em;
    return made;
  }

  FontFile& font;
  FontFile& spare;
  GlyphAtlas& atlas;
  double em;
  double baseline;  ///< From the top of the line.
  int rasterSize;   ///< Pixels to the em in the atlas.
  std::map<char32_t, Glyph> glyphs;
};

}  // namespace

TrueTypeFonts::TrueTypeFonts(const engine::Files& files, GlTextures& textures, double screenPixelsPerUnit)
    : display(files, "Fonts/CherryBomb.ttf"),
      heavy(files, "Fonts/Dosis-ExtraBold.ttf"),
      regular(files, "Fonts/Dosis-Bold.ttf"),
      atlas(textures),
      pixelsPerUnit(screenPixelsPerUnit) {}

engine::Typeface& TrueTypeFonts::face(std::string_view name, double size) {
  FontFile* font = &regular;
  if (name.find("Bold") != std::string_view::npos) font = &heavy;
  if (name == "SnowDream") font = &display;

  std::unique_ptr<engine::Typeface>& face = faces[{font, size}];
  if (!face) {
    face = std::make_unique<Face>(*font, heavy, atlas, size, pixelsPerUnit);
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) face->glyph(digit);
  }
  return *face;
}

}  // namespace zumbalo::platform
