#pragma once

#include <string>

#include <stb_truetype.h>

#include "bake/Files.h"

namespace zumbalo::bake {

/// The outlines of a TrueType or OpenType face, at one size in pixels.
class Face {
public:
  Face(const fs::path& file, double size);
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  /// SVG path data with the pen at the origin, on the baseline. Throws for a character that the face lacks.
  std::string outline(char character) const;
  double advance(char character) const;

private:
  std::string bytes;
  stbtt_fontinfo font{};
  double scale = 0;
};

}  // namespace zumbalo::bake
