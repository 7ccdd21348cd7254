/*
 * Common ground for the dashboard's buttons: placing, popping in and out, and the events that
 * leave a game for the main menu.
 */
#include "menus/buttons/DashboardButton.h"

namespace zumbalo::menus {
namespace {

constexpr double swollenScale = 1.2;

}  // namespace

// The place is an offset from the menus' middle line: a y of 20 puts the button at 3.5.
DashboardButton::DashboardButton(DashboardGroup& dashboard, std::string_view frame, engine::Vec2 place)
    : Button(dashboard.context, dashboard, {place.x, DashboardGroup::yShow + place.y}),
      scope(dashboard.scope),
      btn(group, context.sprites.frame(frame)) {}

void DashboardButton::animOut(const ui::ButtonTiming& timing) {
  if (!isActive) return;
  animZoomOut(timing);
  group.toFront();
}

void DashboardButton::spring(engine::Millis time) {
  // Starts swollen and settles to its normal size; touches are enabled only when it has come to
  // rest.
  group.setScale(swollenScale);
  trans =
      context.clock.tween(group).to({.scl = 1}, time, engine::ease::outQuad).then([this] { isTouchEnabled = true; });
}

void DashboardButton::followBoard(const gameplay::TitleScreenTouch& event, engine::Millis lag) {
  // A delay of 350 ms with a lag of 100 pops the button in after 450. Without a delay the lag is
  // dropped too, and it comes at once.
  animPopIn({.delay = event.delay ? *event.delay + lag : 0ms});
}

void DashboardButton::leaveGame(engine::Millis time, std::optional<engine::Millis> delay) {
  // The order matters to listeners: Exit goes first, then TitleScreenTouch, on which the dashboard
  // shows its menus, and Quit last.
  scope.send(gameplay::Exit{});
  scope.send(gameplay::TitleScreenTouch{.time = time, .delay = delay, .menu = true, .skipScr = true});
  scope.send(gameplay::Quit{time});
}

}  // namespace zumbalo::menus
