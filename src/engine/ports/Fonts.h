#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/ports/Textures.h"

namespace zumbalo::engine {

/// The picture of one character. Lengths are in content units.
struct Glyph {
  const Texture* texture = nullptr;  ///< Null where there is nothing to draw. Owned by the typeface.
  Bounds uv;                         ///< Its place on the texture, in fractions of the texture's size.
  Bounds box;                        ///< Where it is drawn, from the pen's x and the top of the line.
  double advance = 0;
};

/// One font at one size.
class Typeface {
public:
  virtual ~Typeface() = default;

  virtual Glyph glyph(char32_t character) = 0;
  /// What is added to the advance between two characters.
  virtual double kerning(char32_t first, char32_t second) = 0;
  virtual double lineHeight() const = 0;
  /// Whether a text in this face is as large as its ink, rather than as its lines.
  virtual bool isMeasuredByInk() const { return false; }
};

/// The scalable fonts.
class Fonts {
public:
  virtual ~Fonts() = default;

  /// Every name gives some face, in white, that lives as long as this object. `size` is the em in content units.
  /// Its digits are ready at once, so that a number that changes in play costs no upload.
  virtual Typeface& face(std::string_view name, double size) = 0;
};

}  // namespace zumbalo::engine
