#pragma once

#include <optional>

#include "engine/Geometry.h"

// What objects and rings have in common. Speeds are in content units a frame.
namespace zumbalo::gameplay {

inline constexpr double usualGravity = 9.8 / 60;

/// What the collision pass has found something to touch.
struct Contact {
  enum class Type { Player, Ground, Goal, HitsRightWall, OffScreen };

  Type type;
  /// From the foot of the bush toward the object. Only a bounce in a challenge game has one.
  std::optional<engine::Vec2> normal;
};

/// A fall under gravity, with no drag.
struct Motion {
  // How a normal steers a bounce.
  static constexpr double slant = 3.5;
  static constexpr double biasToCrate = 0.3;
  static constexpr double lift = 8;
  static constexpr double weakestRise = 3;
  static constexpr double usualRise = 6;

  /// Advances by a frame, and tells how far that went.
  engine::Vec2 step() {
    velocity.y += gravity;
    return velocity;
  }

  /// Straight up, or where the contact has a normal, steered by it.
  void bounceOnBush(const std::optional<engine::Vec2>& normal) {
    if (!normal) {
      velocity.y = -bouncePower;
      return;
    }
    velocity = {slant * (normal->x + biasToCrate), -lift * normal->y};
    if (velocity.y > -weakestRise) velocity.y = -usualRise;
  }

  /// Spends a ground bounce. False when none was left.
  bool bounceOnGround() {
    if (bounceTime <= 0) return false;
    --bounceTime;
    velocity.y = -bouncePower;
    return true;
  }

  engine::Vec2 velocity;
  double gravity = usualGravity;
  double bouncePower = 0;  ///< The upward speed after a bounce.
  int bounceTime = 0;      ///< Ground bounces left.
};

}  // namespace zumbalo::gameplay
