/*
 * Turns a font descriptor into glyphs and kerning pairs that are scaled once, in the constructor,
 * so that lookups need no arithmetic.
 */
#include "engine/BitmapFont.h"

namespace zumbalo::engine {

BitmapFont::BitmapFont(const FontDescriptor& descriptor, std::shared_ptr<const Texture> pageTexture, double scale)
    : page(std::move(pageTexture)), height(descriptor.lineHeight * scale), pairs(descriptor.kerning) {
  // Texture places are fractions of the page: on a page 256 wide, x = 64 becomes 0.25.
  const Transform toFractions{.a = 1 / descriptor.page.width, .d = 1 / descriptor.page.height};
  for (const FontDescriptor::Character& character : descriptor.characters) {
    const Bounds& rectangle = character.rectangle;
    // A character with an empty rectangle, such as a space, gets no texture but keeps its advance.
    glyphs[character.id] = {
        .texture = rectangle.isEmpty() ? nullptr : page.get(),
        .uv = toFractions(rectangle),
        .box = Bounds::at(character.offset * scale, {rectangle.width() * scale, rectangle.height() * scale}),
        .advance = character.advance * scale};
  }
  for (auto& [pair, amount] : pairs) amount *= scale;
}

Glyph BitmapFont::glyph(char32_t character) {
  const auto found = glyphs.find(character);
  return found != glyphs.end() ? found->second : Glyph{};
}

double BitmapFont::kerning(char32_t first, char32_t second) {
  // The pair is ordered, and one that is not listed adds nothing.
  const auto found = pairs.find({first, second});
  return found != pairs.end() ? found->second : 0;
}

}  // namespace zumbalo::engine
