/*
 * Builds a close button from plain shapes: a disc, two crossed lines and a touch circle, whose
 * radius of 24 reaches 8 beyond the disc's 16.
 */
#include "ui/widgets/CloseButtonCircle.h"

namespace zumbalo::ui {
namespace {

constexpr double discRadius = 16;
constexpr double hitRadius = 24;
// Each line joins opposite corners of a square with sides of 12, centred on the disc.
constexpr double arm = 6;
constexpr engine::ShapeStyle discStyle{.fill = {1, 0.114, 0.145}, .stroke = engine::colors::white, .strokeWidth = 2};
constexpr engine::ShapeStyle crossStyle{.stroke = engine::colors::white, .strokeWidth = 4};

}  // namespace

CloseButtonCircle::CloseButtonCircle(shell::Context& services, engine::Group& disp, engine::Vec2 home)
    : Button(services, disp, home),
      disc(group, discRadius, discStyle),
      falling(group, {-arm, -arm}, {arm, arm}, crossStyle),
      rising(group, {-arm, arm}, {arm, -arm}, crossStyle),
      hitArea(group, hitRadius, {.fill = engine::colors::hitArea}) {
  group.setPosition(home);
}

}  // namespace zumbalo::ui
