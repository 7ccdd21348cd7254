#pragma once

#include <array>

#include "engine/scene/Shape.h"

namespace zumbalo::gameplay {

/// The four-point star of the sparkles and of the special's flash.
class Star : public engine::Polygon {
public:
  Star(engine::Group& parent, const engine::Color& color, const engine::Setup& setup)
      : Polygon(parent, corners, {.fill = color, .strokeWidth = 1}, setup) {}

private:
  static constexpr std::array<engine::Vec2, 8> corners{
      {{0, -30}, {5, -5}, {30, 0}, {5, 5}, {0, 30}, {-5, 5}, {-30, 0}, {-5, -5}}};
};

}  // namespace zumbalo::gameplay
