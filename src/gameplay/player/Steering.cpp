/*
 * Fingers on the screen set the direction here, and a per-frame step turns that direction into
 * speed. A press adds a finger and steers to its side, a release hands the steering back to a
 * finger still counted, and the step then speeds up or brakes along that direction.
 */
#include "gameplay/player/Steering.h"

#include <cmath>

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t mostFingers = 2;
constexpr double swipeLength = 50;

}  // namespace

void Pace::step(bool isHeld) {
  speed += (isHeld ? acceleration : -braking) * direction;
  // Going right at 0.1, braking gives -0.05, which is cut to 0 so that the bush does not creep
  // backwards.
  if (!isHeld && speed * direction <= 0) speed = 0;
  if (std::abs(speed) > topSpeed) speed = topSpeed * direction;
}

Steering::Steering(double middle) : centreLine(middle) { counted.reserve(mostFingers); }

void Steering::press(const engine::Touch& touch) {
  touchFocus = touch.id;
  if (counted.size() == mostFingers) return;
  pace.direction = touch.position.x <= centreLine ? -1 : 1;
  counted.push_back({touch.id, pace.direction});
}

bool Steering::release(const engine::Touch& touch) {
  const bool wasCounted = std::erase_if(counted, [&touch](const Finger& each) { return each.id == touch.id; }) > 0;
  if (wasCounted && !counted.empty()) pace.direction = counted.front().side;
  if (touchFocus != touch.id) return false;
  touchFocus.reset();
  return true;
}

void Steering::forgetFingers() {
  counted.clear();
  touchFocus.reset();
}

bool checkSwipeDirection(const engine::Touch& touch) {
  // Screen y grows downwards: a finger that goes from y 300 to 240 has risen 60, and passes if it
  // strayed less than 60 sideways.
  const double rise = touch.start.y - touch.position.y;
  return rise > swipeLength && rise > std::abs(touch.position.x - touch.start.x);
}

}  // namespace zumbalo::gameplay
