/*
 * Moves a content group under a finger, and lets it coast once the finger lifts. While the finger
 * is down, each touch drags the content and a task on each frame samples its speed; on lifting,
 * another task takes that speed over, brakes it and pulls the content back within its range. Both
 * tasks and the tween of `scrollTo` are held in `motion`.
 */
#include "engine/ScrollWidget.h"

#include <utility>

#include "engine/TouchRouter.h"
#include "engine/time/Clock.h"

namespace zumbalo::engine {
namespace {

constexpr double dragBeyondEnd = 0.4;    // The share of the finger's way that the content follows past an end.
constexpr double brakeBeyondEnd = 0.55;  // Friction past an end.
constexpr double springBack = 0.2;       // The share of the overshoot that is taken back each step.
constexpr double newSpeedWeight = 0.5;   // Evens out fingers that report less often than the game steps.
constexpr double atRest = 0.05;          // Units, or units a step.

// Past an end the position is stored already resisted, so the resistance is undone, the finger's
// way added, and the resistance applied anew. With the end at 0, a drag of 20 shows as 8, and 10
// more make 30, shown as 12. Dragging back by 30 returns exactly to 0.
void dragAxis(double& position, double way, double low, double high) {
  const auto scalingOvershoot = [low, high](double place, double factor) {
    const double inside = std::clamp(place, low, high);
    return inside + (place - inside) * factor;
  };
  const double unresisted = scalingOvershoot(position, 1 / dragBeyondEnd) + way;
  position = scalingOvershoot(unresisted, dragBeyondEnd);
}

/// Tells whether the axis still moves.
bool coastAxis(double& position, double& speed, double low, double high, double friction) {
  position += speed;
  const double inside = std::clamp(position, low, high);
  const double overshoot = position - inside;
  speed *= overshoot == 0 ? friction : brakeBeyondEnd;
  position -= overshoot * springBack;
  // The spring closes a fifth of the gap each step and would never quite arrive, so the last bit
  // is snapped.
  if (std::abs(speed) > atRest || std::abs(overshoot) > atRest) return true;
  position = inside;
  speed = 0;
  return false;
}

}  // namespace

// The corner shifts the origin from the widget's centre to its top left. The background gives
// touches on empty places a leaf to land on, since the router reaches a group's handler only from
// a leaf inside it.
ScrollWidget::ScrollWidget(Group& parent, Clock& gameClock, TouchRouter& router, const ScrollOptions& settings,
                           const Setup& setup)
    : Container(parent, settings.size, setup),
      clock(gameClock),
      touches(router),
      options(settings),
      background(*this, size, {.fill = options.background.value_or(colors::hitArea)}),
      corner(*this, {.x = -size.width / 2, .y = -size.height / 2}),
      content(corner) {
  onTouch([this](const Touch& event) { return touch(event); });
}

void ScrollWidget::takeFocus(const Touch& touch) {
  if (finger) return;
  finger = touch.id;
  touches.takeOver(touch.id, *this);
  lastFingerPosition = contentToLocal(touch.position);
  lastContentPosition = content.position();
  velocity = {};
  motion = clock.eachFrame([this] {
    // Sampled by the frame and not by the touch, so that the speed is in units a step. A finger
    // that rests halves it each step, and so lifts without a fling.
    velocity = velocity * (1 - newSpeedWeight) + (content.position() - lastContentPosition) * newSpeedWeight;
    lastContentPosition = content.position();
  });
}

void ScrollWidget::scrollTo(Vec2 target, Millis time) {
  motion = clock.tween(content).to({.x = target.x, .y = target.y}, time, ease::inOutQuad);
}

bool ScrollWidget::touch(const Touch& touch) {
  if (touch.began()) takeFocus(touch);
  // Further fingers are claimed but move nothing. With no finger held, no id matches.
  if (touch.id != finger) return true;

  drag(contentToLocal(touch.position));
  if (touch.isOver()) {
    finger.reset();
    motion = clock.eachFrame([this] { coast(); });
  }
  return true;
}

void ScrollWidget::drag(Vec2 fingerPosition) {
  const Vec2 way = fingerPosition - std::exchange(lastFingerPosition, fingerPosition);
  const Bounds limits = range();
  if (options.scrollsHorizontally) dragAxis(content.x, way.x, limits.left, limits.right);
  if (options.scrollsVertically) dragAxis(content.y, way.y, limits.top, limits.bottom);
}

void ScrollWidget::coast() {
  const Bounds limits = range();
  // Both axes must take their step, so the calls are not joined in one condition that could skip
  // the second.
  const bool movesAcross = coastAxis(content.x, velocity.x, limits.left, limits.right, options.friction);
  const bool movesDown = coastAxis(content.y, velocity.y, limits.top, limits.bottom, options.friction);
  if (!movesAcross && !movesDown) motion.cancel();
}

/// The places at which the content's origin may rest.
Bounds ScrollWidget::range() const {
  // Worked out afresh on each call, so children that are added, moved or hidden count at once.
  Bounds extent;
  for (const Node* child : content.children()) {
    if (child->isVisible) extent = extent.including(child->toParent()(child->localBounds()));
  }
  const double across = scrollWidth.value_or(extent.right + options.rightPadding);
  const double down = extent.bottom + options.bottomPadding;
  // With a widget 300 wide and content 520 across, x may rest from -220 to 0. Content that fits
  // gives 0 for both ends.
  return {std::min(size.width - across, 0.0), std::min(size.height - down, 0.0), 0, 0};
}

}  // namespace zumbalo::engine
