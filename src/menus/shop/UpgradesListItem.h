#pragma once

#include "menus/DashboardGroup.h"
#include "menus/shop/LockedCycle.h"
#include "menus/shop/UpgradeTile.h"
#include "ui/ListItemBox.h"

namespace zumbalo::menus {

/// An upgrade's row: locked until the player's level opens it, and then its level, with an arrow while the next one
/// is affordable.
class UpgradesListItem : public ui::ListItemBox {
public:
  UpgradesListItem(DashboardGroup& dashboard, const shell::UpgradeRecord& upgrade, engine::Vec2 topLeft);

  void show(ui::ScrollPane& disp, const engine::Pose& pose = {}) override;
  void hide() override;

private:
  void select() override;
  void redraw();
  void toggleLocked(bool locked);
  void checkMode();
  void checkArrow();
  void animArrow();
  void stopArrow();

  const shell::UpgradeRecord& data;
  UpgradeTile tile;
  LockedCycle lockedCycle;
  engine::Text unlockTxt;
  engine::Image arrow;
  shell::GameMode mode = shell::GameMode::Puzzle;
  bool isLocked = false;
  engine::Task balanceWatch;
  engine::Tasks arrowAnims;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
