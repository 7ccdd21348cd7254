#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace zumbalo::engine {

/// Some of a node's numbers: what a tween moves to, or what `set` writes. Those left out stay as they are.
struct Pose {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scl;  ///< Both scales, unless one is given by itself.
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> maskScale;  ///< Groups with a mask only.
};

/// The scale from which things grow and to which they shrink: too small to see, yet not flat.
inline constexpr double tinyScale = 0.001;

/// Points of a node's bounds, as fractions across and down.
namespace anchors {
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 top{0.5, 0};
inline constexpr Vec2 topRight{1, 0};
inline constexpr Vec2 left{0, 0.5};
inline constexpr Vec2 centre{0.5, 0.5};
inline constexpr Vec2 right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1};
inline constexpr Vec2 bottom{0.5, 1};
inline constexpr Vec2 bottomRight{1, 1};
}  // namespace anchors

/// How a node starts its life.
struct Setup {
  double x = 0;
  double y = 0;
  double scl = 1;
  double rotation = 0;
  double alpha = 1;
  std::optional<Vec2> anchor;
  bool isVisible = true;
};

inline constexpr Setup hidden{.isVisible = false};

}  // namespace zumbalo::engine
