#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include <SDL_surface.h>

#include "engine/DrawList.h"
#include "platform/Owned.h"

namespace zumbalo::platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A picture in main memory: premultiplied RGBA, row after row from the top.
class Pixels {
public:
  /// All transparent.
  Pixels(int width, int height);
  /// Takes over a surface of any format that is not premultiplied.
  explicit Pixels(Surface straight);

  int width() const { return surface->w; }
  int height() const { return surface->h; }
  std::span<engine::PackedColor> row(int y) const;
  void* data() const { return surface->pixels; }

  /// Throws std::runtime_error when the file can't be written.
  void savePng(const std::filesystem::path& file) const;

private:
  Surface surface;
};

}  // namespace zumbalo::platform
