#pragma once

#include <optional>
#include <string_view>

#include "platform/graphics/Pixels.h"

namespace zumbalo::platform {

struct ImageHeader {
  enum class Format { Png, Jpeg, Gif };

  Format format;
  int width;
  int height;
};

/// What a PNG, JPEG or GIF file says of itself. Nothing for any other file, or for a picture too large to decode.
std::optional<ImageHeader> readImageHeader(std::string_view file);

/// Nothing where `readImageHeader` gives nothing, or the rest of the file is damaged.
std::optional<Pixels> decodeImage(std::string_view file);

}  // namespace zumbalo::platform
