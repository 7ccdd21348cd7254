#pragma once

#include <deque>

#include "menus/shop/ShopList.h"
#include "menus/shop/UnlockOvly.h"
#include "menus/shop/UpgradeOvly.h"
#include "menus/shop/UpgradesListItem.h"

namespace zumbalo::menus {

/// The list of the catalogue's upgrades, and the overlays that its rows open.
class UpgradesView : public ShopList {
public:
  UpgradesView(DashboardGroup& menus, engine::Group& board);

  void show(const engine::Pose& pose = {}) override;

private:
  std::deque<UnlockOvly> unlockOverlays;
  std::deque<UpgradeOvly> upgradeOverlays;
  std::deque<UpgradesListItem> rows;
};

}  // namespace zumbalo::menus
