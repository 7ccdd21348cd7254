#pragma once

#include "menus/shop/ItemsView.h"
#include "menus/shop/UpgradesView.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// The board from which a game is started: upgrades above, one-game items below.
/// It is the main menu, or the page after the social menu where there is one.
class ItemsUpgradesMenu : public ui::MenuOvly {
public:
  explicit ItemsUpgradesMenu(DashboardGroup& dashboard);

  void show(const engine::Pose& pose = {}) override;

private:
  engine::Image bkgr;
  UpgradesView upgradesView;
  ItemsView itemsView;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
