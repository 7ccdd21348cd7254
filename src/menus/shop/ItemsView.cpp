/*
 * Builds an overlay and a row for each item in the catalogue, and relays events between the
 * dashboard's dispatcher and the game's scope.
 */
#include "menus/shop/ItemsView.h"

#include "menus/shop/ShopEvents.h"

namespace zumbalo::menus {
namespace {

constexpr engine::Vec2 firstCentre{40, 40};
constexpr engine::Vec2 spacing{60, 0};
constexpr double narrowRightPadding = 15;

}  // namespace

ItemsView::ItemsView(DashboardGroup& menus, engine::Group& board)
    : ShopList(menus, board, "bkgr-menu-item", menus.context.globals.isTall ? 0 : narrowRightPadding) {
  // A deque doesn't move its elements as it grows, so the pointers that their listeners captured
  // stay valid.
  for (const shell::ItemRecord& item : context.config().shop.items) {
    overlays.emplace_back(menus, item);
    // Indexes count from 1: item 1 is centred at x 40 and item 3 at 160.
    rows.emplace_back(menus, item, firstCentre + spacing * (item.index - 1));
  }
  listeners += dashboard.events.on<DashboardCancelBuyItem>([this](auto& event) {
    const shell::ItemRecord& item = event.item;
    dashboard.scope.send(gameplay::CancelBuyItem{item.cost.type, item.cost.value, item.name, item.kind});
  });
  listeners += dashboard.scope.on<gameplay::ToggleMode>(
      [this](auto& event) { dashboard.events.send(DashboardToggleMode{event.mode}); });
}

void ItemsView::show(const engine::Pose& pose) {
  ShopList::show(pose);
  dashboard.events.send(ShowItemsView{sv});
}

}  // namespace zumbalo::menus
