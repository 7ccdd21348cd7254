/*
 * Ties two buttons to the pause menu. The shared base class brings them in on Pause and takes them
 * out again, so each button adds only its place, its lag and what a press does.
 */
#include "menus/buttons/PauseButtons.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;

constexpr auto leaveTime = 120ms;
constexpr auto leaveLag = 100ms;
constexpr auto curtainTime = 250ms;

}  // namespace

// The lag staggers the column: the menu button comes after 100 ms and the retry button after 300,
// with the play button's own 200 in between.
PauseMenuButton::PauseMenuButton(DashboardGroup& dashboard, std::string_view frame, engine::Vec2 place,
                                 engine::Millis popLag)
    : DashboardButton(dashboard, frame, place) {
  listeners += scope.on<Pause>([this, popLag](auto& event) {
    if (!event.skipMenu) animPopIn({.delay = popLag});
  });
  listeners += scope.on<Resume>([this](auto& event) { animOut({.time = event.time.value_or(usualTime)}); });
  listeners += scope.on<TitleScreenTouch>([this](auto& event) { animOut({event.time.value_or(usualTime), leaveLag}); });
  // These events hide the button at once, without an animation.
  listeners += scope.onAny<Reset, ShowGameOverMenu>([this] { hide(); });
}

MenuButton::MenuButton(DashboardGroup& dashboard)
    : PauseMenuButton(dashboard, "menus/btn-menu", {dashboard.byScreen(180, 224), -67}, 100ms) {
  onPress(
      [this] {
        leaveGame(leaveTime, 0ms);
        animOut({.time = leaveTime});
        context.data.save();
      },
      engine::TouchPhase::Ended);
}

RetryButton::RetryButton(DashboardGroup& dashboard)
    : PauseMenuButton(dashboard, "menus/btn-retry", {dashboard.byScreen(172, 216), 69}, 300ms) {
  // The press itself hides nothing. The button goes when one of the events that the base class
  // listens for arrives.
  onPress([this] { scope.send(RetryBtn{curtainTime}); });
}

}  // namespace zumbalo::menus
