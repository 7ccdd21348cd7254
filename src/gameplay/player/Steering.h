#pragma once

#include <optional>
#include <vector>

#include "engine/Touch.h"

namespace zumbalo::gameplay {

/// How the bush gathers and loses speed. In units a frame; positive is to the right.
struct Pace {
  static constexpr double usualTopSpeed = 4;
  static constexpr double acceleration = 0.375;
  static constexpr double braking = 0.15;

  /// Advances by a frame. Without a finger it slows down, or stops dead if it is still going against `direction`.
  void step(bool isHeld);

  double speed = 0;
  int direction = 0;  ///< -1 or 1: the side that was last pressed. 0 before the first touch.
  double topSpeed = usualTopSpeed;
};

/// Turns fingers on the two halves of the screen into the bush's speed. Two fingers count, and the last one steers.
class Steering {
public:
  /// `middle` is the x that parts the halves; it belongs to the left one.
  explicit Steering(double middle);

  void press(const engine::Touch& touch);
  /// For every finger that lifts. Tells whether it was the one that steered.
  bool release(const engine::Touch& touch);
  void forgetFingers();
  bool isHeld() const { return touchFocus.has_value(); }

  Pace pace;

private:
  struct Finger {
    int id;
    int side;
  };

  double centreLine;
  std::vector<Finger> counted;
  std::optional<int> touchFocus;
};

/// Whether a finger that lifts has gone far enough up, and more up than sideways.
bool checkSwipeDirection(const engine::Touch& touch);

}  // namespace zumbalo::gameplay
