#pragma once

#include <deque>

#include "menus/shop/ItemsListItem.h"
#include "menus/shop/ItemsOvly.h"
#include "menus/shop/ShopList.h"

namespace zumbalo::menus {

/// The list of the catalogue's one-game items, and the overlays that its rows open.
/// It also carries the mode from the scope to the rows of both lists, and the items given back the other way.
class ItemsView : public ShopList {
public:
  ItemsView(DashboardGroup& menus, engine::Group& board);

  void show(const engine::Pose& pose = {}) override;

private:
  std::deque<ItemsOvly> overlays;
  std::deque<ItemsListItem> rows;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
