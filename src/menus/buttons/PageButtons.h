#pragma once

#include "menus/buttons/DashboardButton.h"

// The two buttons that share the place above the play button on the main menu's pages.
namespace zumbalo::menus {

/// Returns from the items and upgrades page to the social menu.
class BackButton : public DashboardButton {
public:
  explicit BackButton(DashboardGroup& dashboard);

private:
  engine::Task rising;
};

/// Opens the free-rings menu.
class BonusButton : public DashboardButton {
public:
  explicit BonusButton(DashboardGroup& dashboard);
};

}  // namespace zumbalo::menus
