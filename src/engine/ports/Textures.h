#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"

namespace zumbalo::engine {

/// A picture that is ready to be drawn. Its memory goes with its last owner.
class Texture {
public:
  virtual ~Texture() = default;

  /// In pixels.
  virtual Size size() const = 0;
};

/// Turns image files into textures.
class Textures {
public:
  virtual ~Textures() = default;

  /// Takes the bytes of a PNG, JPEG or GIF file. Anything else, or a picture too large to draw, gives null.
  virtual std::shared_ptr<const Texture> decode(std::string_view bytes) = 0;

  /// The size in pixels that a PNG, JPEG or GIF file gives in its header, without decoding the rest. Nothing for any
  /// other file.
  virtual std::optional<Size> measure(std::string_view bytes) const = 0;

  virtual std::size_t bytesInUse() const = 0;
};

}  // namespace zumbalo::engine
