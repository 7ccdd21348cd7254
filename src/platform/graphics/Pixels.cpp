/*
 * Holds a picture as an SDL surface with bytes in the order red, green, blue, alpha, and the
 * colours multiplied by alpha. A surface handed in is converted to that order if needed, then
 * multiplied in place.
 */
#include "platform/graphics/Pixels.h"

#include <new>
#include <stdexcept>

#include <SDL_image.h>

namespace zumbalo::platform {

Pixels::Pixels(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
  if (!surface) throw std::bad_alloc{};
}

Pixels::Pixels(Surface straight) : surface(std::move(straight)) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw std::bad_alloc{};
  }
  for (int y = 0; y < height(); ++y) {
    for (engine::PackedColor& pixel : row(y)) {
      const unsigned alpha = pixel[3];
      if (alpha == 255) continue;
      // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division would give 100.
      for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + 127) / 255;
    }
  }
}

std::span<engine::PackedColor> Pixels::row(int y) const {
  const auto length = static_cast<std::size_t>(width());
  // Rows are taken to lie end to end, so the surface's pitch must be exactly its width in pixels.
  return {static_cast<engine::PackedColor*>(surface->pixels) + y * length, length};
}

void Pixels::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error{SDL_GetError()};
}

}  // namespace zumbalo::platform
