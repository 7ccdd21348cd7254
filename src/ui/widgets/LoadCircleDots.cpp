/*
 * Spreads dots evenly round the group's origin and spins the group as a whole, so the dots
 * themselves never need moving. `animIn` shows the ring tiny and transparent and lets it grow;
 * `animOut` shrinks it again and then hides it.
 */
#include "ui/widgets/LoadCircleDots.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr int dotCount = 10;
constexpr double dotRadius = 4;
constexpr double ringRadius = 20;

}  // namespace

LoadCircleDots::LoadCircleDots(shell::Context& services, engine::Group& disp, const engine::Color& color,
                               double degreesPerFrame)
    : Base(services, disp), speed(degreesPerFrame) {
  for (int i = 1; i <= dotCount; ++i) {
    // Ten dots stand 36 degrees apart: the first at 36, the last at 360.
    const double angle = engine::radians(360.0 * i / dotCount);
    dots.emplace_back(group, dotRadius, engine::ShapeStyle{.fill = color},
                      engine::Setup{.x = ringRadius * std::cos(angle), .y = ringRadius * std::sin(angle)});
  }
}

void LoadCircleDots::show(const engine::Pose& pose) {
  Base::show(pose);
  group.toFront();
  animRotate();
}

void LoadCircleDots::animRotate() {
  turning = context.clock.eachFrame([this] { group.rotation += speed; });
}

void LoadCircleDots::hide() {
  turning.cancel();
  Base::hide();
}

void LoadCircleDots::animIn(engine::Pose pose, engine::Millis time) {
  pose.scl = engine::tinyScale;
  pose.alpha = 0;
  // The ring must take its tiny, transparent pose first, as the tween starts from there.
  show(pose);
  trans = context.clock.tween(group).to({.scl = 1, .alpha = 1}, time, engine::ease::outQuad);
}

void LoadCircleDots::animOut(engine::Millis time) {
  trans =
      context.clock.tween(group).to({.scl = engine::tinyScale, .alpha = 0}, time, engine::ease::outQuad).then([this] {
        // Hiding waits for the tween's end, so the ring keeps turning while it fades.
        hide();
      });
}

}  // namespace zumbalo::ui
