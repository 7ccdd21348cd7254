/*
 * Builds colour changes as chains of timed steps on the clock. The two transitions share `fade`,
 * which hands them the fraction done, while the flashing is a cycle of its own that repeats.
 */
#include "shell/Tints.h"

#include "engine/time/Clock.h"

namespace zumbalo::shell {
namespace {

/// Calls `paint` with the fraction of the way, once a frame, the last time with exactly 1.
engine::Task fade(engine::Clock& clock, engine::Millis time, const std::function<void(double)>& paint) {
  // At least one step, so that a time of 0 still paints the end state and nothing is divided by 0.
  const double frames = std::max(engine::framesIn(time), 1.0);
  engine::Tween steps = clock.sequence();
  for (int frame = 1; frame - 1 < frames; ++frame) {
    // For 2.5 frames the steps are 0.4, 0.8 and then 1.2, capped to 1.
    const double way = std::min(frame / frames, 1.0);
    steps = std::move(steps).wait(engine::stepTime).then([paint, way] { paint(way); });
  }
  return steps;
}

}  // namespace

engine::Task flashRainbowColor(engine::Clock& clock, engine::Color& color, engine::Millis time,
                               std::span<const engine::Color> colors) {
  if (colors.empty()) return {};
  color = colors.front();
  engine::Tween cycle = clock.sequence();
  for (std::size_t i = 1; i <= colors.size(); ++i) {
    // Keeps pointers into `colors`, so that array must outlive the task too. With five colours the
    // indexes run 1, 2, 3, 4, 0, which closes the circle before the repeat.
    cycle = std::move(cycle).wait(time).then([&color, next = &colors[i % colors.size()]] { color = *next; });
  }
  return std::move(cycle).repeat();
}

engine::Task colorTrans(engine::Clock& clock, engine::Color& color, const engine::Color& to, engine::Millis time) {
  return fade(clock, time, [&color, from = color, to](double way) { color = to.towards(from, 1 - way); });
}

engine::Task gradientTrans(engine::Clock& clock, engine::Shape& shape, const engine::Color& toFill,
                           const engine::Gradient& toGradient, engine::Millis time) {
  const engine::Color fromFill = shape.fill;
  const engine::Color fromEnd = shape.gradient ? shape.gradient->to : shape.fill;
  // Start and target are copied; only the shape is held by reference. The direction does not fade:
  // it is the new one from the first step.
  return fade(clock, time, [=, &shape](double way) {
    shape.fill = toFill.towards(fromFill, 1 - way);
    shape.gradient = {toGradient.to.towards(fromEnd, 1 - way), toGradient.direction};
  });
}

}  // namespace zumbalo::shell
