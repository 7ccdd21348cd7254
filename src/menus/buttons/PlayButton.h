#pragma once

#include "menus/buttons/DashboardButton.h"

namespace zumbalo::menus {

/// The main button of every menu. It always leads onward; where to depends on the menu.
class PlayButton : public DashboardButton {
public:
  explicit PlayButton(DashboardGroup& dashboard);

private:
  enum class Mode {
    PlayEtc,    ///< To the items and upgrades page.
    Play,       ///< Into a game.
    Resume,     ///< Back into the paused game.
    Dashboard,  ///< From the game-over screen to the main menu.
  };

  /// What it leads to from the main menu.
  Mode mainMenuMode() const;
  void setMode(Mode next);
  void showMainMenu(const gameplay::TitleScreenTouch& event);
  void press();

  Mode mode = Mode::Play;
};

}  // namespace zumbalo::menus
