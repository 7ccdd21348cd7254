/*
 * Shows and hides the pause board as the scope's events ask, and has the fruit statistics drawn on
 * it.
 */
#include "menus/options/PauseScreen.h"

#include "menus/Events.h"

namespace zumbalo::menus {

using namespace gameplay;

PauseScreen::PauseScreen(DashboardGroup& dashboard)
    : MenuOvly(dashboard.context, dashboard, DashboardGroup::yShow), bkgr(group, dashboard.board()) {
  Scope& scope = dashboard.scope;
  listeners += scope.on<Pause>([this, &scope](auto& event) {
    if (event.skipMenu) return;
    animPopIn();
    // The event carries no points, so the progress bars refresh without counting a score.
    scope.send(ShowFruitsStats{.target = group});
  });
  listeners += scope.on<Resume>([this](auto& event) {
    // After a pause that skipped the menu there is no board to fade.
    if (isActive) animFadeOut({.time = event.time});
  });
  listeners += scope.onAny<Reset, Exit, ShowGameOverMenu>([this] { hide(); });
}

}  // namespace zumbalo::menus
