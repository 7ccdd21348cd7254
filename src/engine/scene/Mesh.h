#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace zumbalo::engine {

/// An outline cut into triangles: its inside, a stroke along it, and a fringe a pixel wide that smooths the edges.
struct Mesh {
  /// The vertices come in rings, each of which is the outline pushed in or out and has one paint.
  struct Ring {
    enum class Paint { Fill, Stroke, Clear };

    Paint paint;
    double offset;  ///< Outward, in the shape's own units.
    double fringe;  ///< Further outward, in pixels.
  };

  /// The outline may be concave and may run either way round, but may not cross itself.
  Mesh(std::vector<Vec2> corners, double strokeWidth);

  std::vector<Vec2> outline;
  std::vector<Vec2> normals;  ///< For each corner, the way that moves both of its edges outward by 1.
  std::vector<Ring> rings;    ///< From the inside out.
  std::vector<std::uint16_t> indices;
  Bounds bounds;  ///< Of the outline.
};

}  // namespace zumbalo::engine
