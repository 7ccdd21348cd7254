#pragma once

#include <string>
#include <vector>

#include "bake/Bitmap.h"
#include "bake/Library.h"

namespace zumbalo::bake {

/// Pictures are drawn once, at four times their base size, and halved for the smaller variants.
constexpr int fullScale = 4;

/// One frame or image, ready to be drawn.
struct Picture {
  std::string name;
  fs::path source;
  /// With its parameters filled in and its shared definitions added.
  std::string svg;

  /// At `fullScale`.
  Bitmap draw() const;
};

/// Every picture under a folder, families expanded, in the byte order of their names with ".png" appended.
std::vector<Picture> readPictures(const fs::path& folder, const Library& library);

/// Writes a bitmap of `fullScale` as `name`@4x.png, `name`@2x.png and `name`.png in `out`, and returns those names.
std::vector<std::string> writeVariants(const Bitmap& full, const fs::path& out, const std::string& name);

}  // namespace zumbalo::bake
