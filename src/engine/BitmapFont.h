#pragma once

#include <map>
#include <vector>

#include "engine/ports/Fonts.h"

namespace zumbalo::engine {

/// Where the glyphs of a bitmap font lie on its page, and how they are spaced. Lengths are in pixels of the page.
struct FontDescriptor {
  struct Character {
    char32_t id;
    Bounds rectangle;
    Vec2 offset;  ///< From the pen and the top of the line to the rectangle's top left corner.
    double advance;
  };

  double lineHeight = 0;
  Size page;
  std::vector<Character> characters;
  std::map<std::pair<char32_t, char32_t>, double> kerning;
};

/// A typeface whose glyphs are painted on one page. A character that it lacks takes no room.
class BitmapFont : public Typeface {
public:
  /// `scale` is in content units to a pixel of the page.
  BitmapFont(const FontDescriptor& descriptor, std::shared_ptr<const Texture> pageTexture, double scale);

  Glyph glyph(char32_t character) override;
  double kerning(char32_t first, char32_t second) override;
  double lineHeight() const override { return height; }
  bool isMeasuredByInk() const override { return true; }

private:
  std::shared_ptr<const Texture> page;
  double height;
  std::map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, double> pairs;
};

}  // namespace zumbalo::engine
