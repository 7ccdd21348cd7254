#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/ports/Textures.h"

namespace zumbalo::engine {

/// One picture: a frame of a sheet, or a whole image file. Lengths are in content units.
struct Frame {
  std::string name;  ///< The frame's name, or the file's path.
  bool isWholeFile = false;
  std::shared_ptr<const Texture> texture;
  Bounds uv{0, 0, 1, 1};  ///< Its place on the texture, in fractions of the texture's size.
  Size size;              ///< Of the whole picture, which is centred on the origin.
  Bounds box;             ///< The part of the whole picture that the texture fills; less than all, if trimmed.
};

/// Null stands for a picture that could not be had: it has no size and draws nothing.
using FrameRef = std::shared_ptr<const Frame>;

}  // namespace zumbalo::engine
