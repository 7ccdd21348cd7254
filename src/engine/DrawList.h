#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/ports/Textures.h"

namespace zumbalo::engine {

/// Red, green, blue and alpha, premultiplied.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor pack(const Color& color, double alpha) {
  const auto unit = [](double value) { return std::clamp(value, 0.0, 1.0); };
  const double opacity = unit(color.a * alpha) * 255;
  const auto byte = [&](double value) {
    const double rounded = unit(value) * opacity + 0.5;
    return static_cast<std::uint8_t>(rounded);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// A corner of a triangle: its place in content units from the top left, and on its texture in fractions.
struct Vertex {
  float x;
  float y;
  float u;
  float v;
  PackedColor color;
};

/// What limits where something shows.
struct Clipping {
  Bounds window;                  ///< In content units. Nothing shows outside it; it never exceeds the mask.
  const Texture* mask = nullptr;  ///< Its alpha multiplies what is drawn.
  Transform contentToMask;        ///< From content units to fractions of the mask's texture.

  friend bool operator==(const Clipping&, const Clipping&) = default;
};

/// Triangles that one call can draw. Its indices count from `firstVertex`.
struct Batch {
  const Texture* texture = nullptr;  ///< Null for plain colour.
  Clipping clipping;
  std::size_t firstVertex = 0;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};

/// One frame as triangles, back to front, for whatever draws it. It keeps its memory from frame to frame.
class DrawList {
public:
  DrawList();

  /// Starts a frame that is to be drawn at `pixelsPerUnit` pixels to a content unit.
  void begin(Size content, double pixelsPerUnit);

  /// Applies to all that is added from now on.
  void setClipping(const Clipping& next);
  const Clipping& clipping() const { return currentClipping; }

  void addQuad(const Texture* texture, const Transform& toContent, const Bounds& box, const Bounds& uv,
               PackedColor color);
  /// Adds triangles and gives their `count` vertices, for the caller to fill in at once.
  std::span<Vertex> addTriangles(const Texture* texture, std::size_t count, std::span<const std::uint16_t> corners);

  Size content() const { return contentSize; }
  double pixelsPerUnit() const { return scale; }
  std::span<const Vertex> vertices() const { return {vertexStore.data(), vertexCount}; }
  std::span<const std::uint16_t> indices() const { return {indexStore.data(), indexCount}; }
  std::span<const Batch> batches() const { return batchStore; }

private:
  Size contentSize;
  double scale = 1;
  Clipping currentClipping;
  bool isBatchOpen = false;
  std::vector<Vertex> vertexStore;
  std::vector<std::uint16_t> indexStore;
  std::size_t vertexCount = 0;
  std::size_t indexCount = 0;
  std::vector<Batch> batchStore;
};

}  // namespace zumbalo::engine
