/*
 * Moves a bar between its shown and hidden places as game events come in. Menus and pauses start
 * the slide in, a resume or the play button the slide out, and a reset hides it at once. Both
 * slides keep touches off while the bar moves.
 */
#include "menus/status/SlidingBar.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;

constexpr auto slideTime = 350ms;
constexpr auto delayAfterTitle = 500ms;

}  // namespace

SlidingBar::SlidingBar(DashboardGroup& dashboard, engine::Vec2 shownAt, engine::Vec2 hiddenAt)
    : context(dashboard.context),
      scope(dashboard.scope),
      group(dashboard, engine::hidden),
      inside(shownAt),
      outside(hiddenAt) {
  listeners += scope.on<TitleScreenTouch>([this](auto& event) {
    if (event.menu) {
      group.toFront();
    } else {
      animIn(event.time, delayAfterTitle);
    }
  });
  listeners += scope.on<Pause>([this](auto& event) {
    if (!event.skipMenu) animIn();
  });
  listeners += scope.on<ShowGameOverMenu>([this] { animIn(); });
  listeners += scope.on<Resume>([this](auto& event) { animOut(event.time); });
  listeners += scope.on<PlayButtonPressed>([this](auto& event) { animOut(event.time); });
  listeners += scope.on<Reset>([this] { hide(); });
}

void SlidingBar::animIn(std::optional<engine::Millis> time, engine::Millis delay) {
  group.showAt({}, outside);
  group.toFront();
  isTouchEnabled = false;
  trans = context.clock.tween(group)
              .wait(delay)
              .to({.x = inside.x, .y = inside.y}, time.value_or(slideTime), engine::ease::outCubic)
              .then([this] { isTouchEnabled = true; });
}

void SlidingBar::animOut(std::optional<engine::Millis> time) {
  // A pause with skipMenu doesn't bring the bar in, so the resume after it can find the bar
  // hidden, with nothing to slide out.
  if (!group.isVisible) return;
  group.toFront();
  isTouchEnabled = false;
  trans = context.clock.tween(group)
              .to({.x = outside.x, .y = outside.y}, time.value_or(slideTime), engine::ease::inCubic)
              .then([this] { hide(); });
}

void SlidingBar::hide() {
  // A slide in that ran on would end by turning touches back on for a hidden bar.
  trans.cancel();
  group.isVisible = false;
  isTouchEnabled = false;
}

}  // namespace zumbalo::menus
