#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zumbalo::bake {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  Rect operator*(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
  bool operator==(const Rect&) const = default;
};

/// Pixels in memory as cairo has them: premultiplied ARGB, row after row.
struct Bitmap {
  Bitmap() = default;
  /// All transparent.
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  /// Draws a self-contained SVG at `scale` times its own size. Throws std::runtime_error.
  static Bitmap fromSvg(const std::string& svg, int scale);
  /// Only the `area` of it, given in its own pixels: what `fromSvg(svg, scale).cropped(area * scale)` would be.
  static Bitmap fromSvg(const std::string& svg, int scale, const Rect& area);

  std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }

  /// The smallest rectangle that holds every visible pixel; empty if there is none.
  Rect ink() const;
  /// What lies outside the bitmap comes out transparent.
  Bitmap cropped(const Rect& area) const;
  /// Half as wide and high, each pixel the mean of four.
  Bitmap halved() const;
  /// Copies a picture to (left, top) and repeats its edge for `extrusion` pixels all round.
  void paste(const Bitmap& picture, int left, int top, int extrusion = 0);
  std::string png() const;

  bool operator==(const Bitmap&) const = default;

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace zumbalo::bake
