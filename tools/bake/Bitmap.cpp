/*
 * Turns SVG text into pixels with librsvg and cairo, then finds the visible part, crops, halves,
 * pastes and encodes as PNG. cairo draws straight into the bitmap's own pixel vector. Colours stay
 * premultiplied until `png()`, which lets `halved()` average the channels directly and lets a zero
 * pixel stand for a transparent one.
 */
#include "bake/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace zumbalo::bake {
namespace {

constexpr int bytesPerPixel = 4;

// Takes ownership of `error`; the message is copied first because freeing the error frees its
// text.
[[noreturn]] void raise(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error("malformed SVG: " + message);
}

// Zero, negative lengths and NaN fail the first test.
bool isWhole(double length) { return length >= 1 && length == std::floor(length); }

/// The whole picture unless `area` says which part of it.
Bitmap draw(const std::string& svg, int scale, std::optional<Rect> area) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) raise(error);

  RsvgRectangle viewport{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height) ||
      !isWhole(viewport.width) || !isWhole(viewport.height)) {
    throw std::runtime_error("<svg> needs a width and a height in whole pixels");
  }

  const Rect part = area.value_or(Rect{0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)});
  Bitmap bitmap(part.width * scale, part.height * scale);
  // The surface borrows the pixels, so the vector must not be resized while it lives. Rows are
  // packed without padding, as four bytes per pixel already meet cairo's alignment.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * bytesPerPixel),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  // cairo applies the later transformation to the coordinates first, so `part` is in the SVG's own
  // pixels: at scale 4 with part.x 10, x 12 lands at (12 - 10) * 4 = 8.
  cairo_scale(cairo.get(), scale, scale);
  cairo_translate(cairo.get(), -part.x, -part.y);
  // The viewport is the whole picture's even when only a part is wanted; the edges of the surface
  // do the cutting, and the proportions stay the same.
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) raise(error);
  // Needed before the pixels are read directly, since cairo may hold drawing back.
  cairo_surface_flush(surface.get());
  return bitmap;
}

}  // namespace

Bitmap Bitmap::fromSvg(const std::string& svg, int scale) { return draw(svg, scale, std::nullopt); }

Bitmap Bitmap::fromSvg(const std::string& svg, int scale, const Rect& area) { return draw(svg, scale, area); }

// `right` and `bottom` are exclusive: a lone pixel at (3, 5) gives left 3, right 4 and so width 1.
// A visible pixel makes `right` at least 1, so 0 means that none was found.
Rect Bitmap::ink() const {
  int left = width;
  int top = height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(const Rect& area) const {
  Bitmap part(area.width, area.height);
  // The bounds clip the area to this bitmap. With area.x -1, reading starts at column 0 and
  // writing at column 1, and column 0 of the part stays transparent.
  for (int y = std::max(0, area.y); y < std::min(height, area.y + area.height); ++y) {
    for (int x = std::max(0, area.x); x < std::min(width, area.x + area.width); ++x) {
      part.at(x - area.x, y - area.y) = at(x, y);
    }
  }
  return part;
}

Bitmap Bitmap::halved() const {
  // Two channels at a time, each with a spare byte above it for the sum.
  constexpr std::uint32_t channels = 0x00ff00ff;
  // Adds 2 to each channel, so that the division by four rounds: 1, 1, 0, 0 sum to 4 with it and
  // give 1, not 0. The largest sum, 4 * 255 + 2 = 1022, stays within its 16 bits.
  constexpr std::uint32_t rounding = 0x00020002;
  // An odd last column or row is dropped: a width of 5 gives 2.
  Bitmap half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t redBlue = rounding;
      std::uint32_t alphaGreen = rounding;
      for (const auto pixel :
           {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)}) {
        redBlue += pixel & channels;
        alphaGreen += (pixel >> 8) & channels;
      }
      // The mask clears the low bits that the shift brings down from the upper channel into the
      // lower one's spare byte.
      half.at(x, y) = ((redBlue >> 2) & channels) | ((alphaGreen >> 2) & channels) << 8;
    }
  }
  return half;
}

// Clamping the source coordinates is what repeats the edge. The target must have room for the
// picture and its extrusion on all sides, as `at` checks no bounds.
void Bitmap::paste(const Bitmap& picture, int left, int top, int extrusion) {
  for (int y = -extrusion; y < picture.height + extrusion; ++y) {
    for (int x = -extrusion; x < picture.width + extrusion; ++x) {
      at(left + x, top + y) = picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
}

std::string Bitmap::png() const {
  // PNG holds straight alpha.
  std::vector<png_byte> rgba(pixels.size() * bytesPerPixel);
  png_byte* out = rgba.data();
  for (const std::uint32_t pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      // Dividing by alpha, rounded, undoes the premultiplication: channel 64 at alpha 128 gives
      // (64 * 255 + 64) / 128 = 128. Alpha 0 must skip the division, and the cap holds a channel
      // that exceeds its alpha.
      const std::uint32_t channel = (pixel >> shift) & 0xff;
      *out++ = alpha == 0 || alpha == 255 ? channel : std::min(255U, (channel * 255 + alpha / 2) / alpha);
    }
    *out++ = alpha;
  }

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound to allocate by; the write replaces it with the true length, to which the string
  // is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace zumbalo::bake
