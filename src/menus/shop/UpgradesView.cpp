/*
 * Builds a row and two overlays for each upgrade in the shop configuration, then brings the rows
 * up by an event instead of calling them.
 */
#include "menus/shop/UpgradesView.h"

#include "menus/shop/ShopEvents.h"

namespace zumbalo::menus {
namespace {

constexpr engine::Vec2 firstCorner{12, 10};
constexpr engine::Vec2 spacing{72, 0};
constexpr double rightPadding = 20;

}  // namespace

UpgradesView::UpgradesView(DashboardGroup& menus, engine::Group& board)
    : ShopList(menus, board, "bkgr-menu-upg", rightPadding) {
  // The rows' listeners hold their own address, so they live in a deque, which doesn't move its
  // elements as it grows.
  for (const shell::UpgradeRecord& upgrade : context.config().shop.upgrades) {
    unlockOverlays.emplace_back(menus, upgrade);
    upgradeOverlays.emplace_back(menus, upgrade);
    // Indexes count from 1: index 3 has its corner at x = 12 + 72 * 2 = 156.
    rows.emplace_back(menus, upgrade, firstCorner + spacing * (upgrade.index - 1));
  }
}

void UpgradesView::show(const engine::Pose& pose) {
  ShopList::show(pose);
  dashboard.events.send(ShowUpgradesView{sv});
}

}  // namespace zumbalo::menus
