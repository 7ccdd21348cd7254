#pragma once

#include <deque>

#include "menus/shop/BuyButton.h"
#include "menus/shop/ShopOvly.h"
#include "menus/shop/UpgradeTile.h"

namespace zumbalo::menus {

/// Tells what an upgrade gives now and at its next level, and sells that level. It stays open for the one after.
class UpgradeOvly : public ShopOvly {
public:
  UpgradeOvly(DashboardGroup& menus, const shell::UpgradeRecord& upgrade);

  void show(const engine::Pose& pose = {}) override;

private:
  int level() const { return context.data.user.upgrades.levelOf(data); }
  void redraw();
  void checkBuyBtn();
  void buy();

  const shell::UpgradeRecord& data;
  engine::Text title;
  UpgradeTile icon;
  std::deque<engine::Image> pips;
  engine::Image arrow;
  engine::Text currentStats;
  engine::Text nextStats;
  engine::Text desc;
  BuyButton buyBtn;
  engine::Image closeBtn;
};

}  // namespace zumbalo::menus
