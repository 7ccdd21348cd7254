/*
 * Draws a button from a tinted bar and an icon, and opens it by stretching the bar sideways.
 * Touches stay off until the stretch is over; then the icon appears, and the caller's `onComplete`
 * runs last.
 */
#include "online/sponsor/SpaceButton.h"

#include "shell/Context.h"

namespace zumbalo::online {
namespace {

constexpr auto swingTime = 350ms;

}  // namespace

SpaceButton::SpaceButton(shell::Context& services, engine::Group& disp, std::string_view iconFrame,
                         std::string_view barFrame, const engine::Color& fill)
    : Button(services, disp),
      bar(group, context.sprites.frame(barFrame), {.anchor = engine::anchors::left}),
      icon(group, context.sprites.frame(iconFrame)) {
  // The bar is anchored at its left edge, so scaling keeps that edge still, like a hinge. A width
  // of 100 puts it at -50, and the full bar is centred.
  bar.x = -bar.width() / 2;
  bar.tint = fill;
}

void SpaceButton::animDoorOpen(double y, std::function<void()> onComplete) {
  show({.y = y});
  isTouchEnabled = false;
  icon.isVisible = false;
  bar.xScale = engine::tinyScale;
  trans = context.clock.tween(bar)
              .to({.xScale = 1}, swingTime, engine::ease::outBack)
              .then([this] { icon.isVisible = isTouchEnabled = true; })
              .then(std::move(onComplete));
}

}  // namespace zumbalo::online
