/*
 * Steps the chosen game mode through a fixed cycle, Puzzle, Timed, Challenge and round again, and
 * announces each step to the scope with ToggleMode. The first showing and each press share that
 * step. Whether the social menu is in use decides which event brings the button in.
 */
#include "menus/buttons/ModeButton.h"

#include <fmt/format.h>

#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;
using shell::GameMode;

constexpr auto popLag = 300ms;
constexpr auto springTime = 250ms;

// An empty mode matches neither comparison, so it leads to Puzzle, just as Challenge does.
GameMode modeAfter(std::optional<GameMode> mode) {
  if (mode == GameMode::Puzzle) return GameMode::Timed;
  return mode == GameMode::Timed ? GameMode::Challenge : GameMode::Puzzle;
}

}  // namespace

ModeButton::ModeButton(DashboardGroup& dashboard)
    : DashboardButton(dashboard, "menus/btn-mode-puzzle", {dashboard.byScreen(181, 230), 70}) {
  onPress([this] {
    spring(springTime);
    toggleMode();
    context.play(shell::Sfx::Click);
    // The log takes the mode from the scope, not from this button, so it has to come after
    // toggleMode.
    context.logEvent("Toggle Mode Button", {{"mode", std::string{nameOf(scope.mode)}}});
  });
  listeners += scope.onAny<PlayButtonPressed, BackToSocial>([this] { animOut(); });
  if (context.globals.socialMenu) {
    listeners += scope.on<ShowItemsUpgradsMenu>([this] { animPopIn(); });
  } else {
    listeners += scope.on<TitleScreenTouch>([this](auto& event) { followBoard(event, popLag); });
  }
}

void ModeButton::show(const engine::Pose& pose) {
  DashboardButton::show(pose);
  // Later showings find a mode set and keep the player's choice.
  if (!mode) toggleMode();
}

void ModeButton::toggleMode() {
  const GameMode next = modeAfter(mode);
  mode = next;
  btn.setImage(context.sprites.frame(fmt::format("menus/btn-mode-{}", nameOf(next))));
  scope.send(ToggleMode{next});
}

}  // namespace zumbalo::menus
