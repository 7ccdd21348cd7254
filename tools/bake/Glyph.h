#pragma once

#include <vector>

#include "bake/Bitmap.h"

namespace zumbalo::bake {

/// One character of a bitmap font. Its picture is drawn at the pen and the line's top, plus the offsets.
struct Glyph {
  char character = ' ';
  Bitmap pixels;
  /// The same part of the glyph drawn at `fullScale`, for the larger pages.
  Bitmap fullPixels;
  Rect place;
  int xOffset = 0;
  int yOffset = 0;
  int advance = 0;
};

struct KerningPair {
  char first = 0;
  char second = 0;
  int amount = 0;
};

/// Kerns by eye: finds the `count` pairs of letters and stops that leave the most air between them ("LT", "To", "r.")
/// and takes some of it out. A face's own pairs would not do, since they know nothing of the outline around the glyphs.
std::vector<KerningPair> kernLoosestPairs(const std::vector<Glyph>& glyphs, std::size_t count);

}  // namespace zumbalo::bake
