/*
 * Lays out the strip in two halves and turns presses on its buttons into events on the scope. The
 * base class does the sliding and owns the touch flag that is handed to each press handler. A
 * pause dims the settings button and a title screen touch restores it.
 */
#include "menus/status/StatusBar.h"

#include "menus/Events.h"
#include "ui/Press.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;

// Of the icons' line, from the bottom of the screen.
constexpr double yShown = -17;
// Added to the screen height, so the strip travels 57 units between 40 below that edge and 17
// above it.
constexpr double yHidden = 40;
constexpr double dimmedAlpha = 0.5;

double buttonWidth(const DashboardGroup& dashboard) { return dashboard.byScreen(48, 54); }

}  // namespace

// Places run leftwards in button widths: at a width of 48, place 1 sits at x = -48 and place 3 at
// -144.
StatusBar::IconButton::IconButton(DashboardGroup& dashboard, engine::Group& half, std::string_view frame, int place)
    : group(half, {.x = -place * buttonWidth(dashboard)}),
      icon(group, dashboard.context.sprites.frame(frame)),
      hitArea(group, {buttonWidth(dashboard), 50}, {.fill = engine::colors::hitArea}) {}

StatusBar::StatusBar(DashboardGroup& dashboard)
    : SlidingBar(dashboard, {0, dashboard.context.globals.sH + yShown}, {0, dashboard.context.globals.sH + yHidden}),
      rightHalf(group, {.x = dashboard.byScreen(-130, -120)}),
      experienceBar(dashboard, rightHalf, 110),
      ringBar(dashboard, rightHalf, 225),
      diamondBar(dashboard, rightHalf, 322),
      leftHalf(group, {.x = dashboard.byScreen(-60, -70)}),
      settingsBtn(dashboard, leftHalf, "menus/icon-settings", 3),
      ratemeBtn(dashboard, leftHalf, "menus/icon-rateme", 2),
      moregamesBtn(dashboard, leftHalf, "menus/icon-plus", 1) {
  onPress(settingsBtn, [this] {
    // The alpha doubles as the button's state: at the 0.5 that a pause sets, a press does nothing.
    if (settingsBtn.group.alpha < 1) return;
    scope.send(SettingsBtn{});
    context.logEvent("Settings Button Touch");
  });
  onPress(ratemeBtn, [this] {
    scope.send(RateMeButton{});
    context.logEvent("Rate Me Touch");
  });
  onPress(moregamesBtn, [this] { scope.send(MoreGamesBtn{}); });

  listeners += scope.on<Pause>([this](auto& event) {
    if (!event.skipMenu) settingsBtn.group.alpha = dimmedAlpha;
  });
  listeners += scope.on<TitleScreenTouch>([this] { settingsBtn.group.alpha = 1; });
}

void StatusBar::onPress(IconButton& button, std::function<void()> action) {
  button.group.onTouch(ui::pressHandler(isTouchEnabled, std::move(action)));
}

}  // namespace zumbalo::menus
