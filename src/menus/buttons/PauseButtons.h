#pragma once

#include "menus/buttons/DashboardButton.h"

namespace zumbalo::menus {

/// A button that comes and goes with the pause menu.
class PauseMenuButton : public DashboardButton {
protected:
  PauseMenuButton(DashboardGroup& dashboard, std::string_view frame, engine::Vec2 place, engine::Millis popLag);
};

/// Leaves the paused game for the main menu.
class MenuButton : public PauseMenuButton {
public:
  explicit MenuButton(DashboardGroup& dashboard);
};

/// Drops the paused game for a new one in the same mode.
class RetryButton : public PauseMenuButton {
public:
  explicit RetryButton(DashboardGroup& dashboard);
};

}  // namespace zumbalo::menus
