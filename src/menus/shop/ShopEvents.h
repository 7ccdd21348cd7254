#pragma once

#include <string_view>

#include "engine/events/Dispatcher.h"
#include "shell/documents/GameMode.h"
#include "shell/documents/ShopConfig.h"

namespace zumbalo::ui {
class ScrollPane;
}

// What passes between the shop's lists, rows and overlays, on the dashboard group's own dispatcher.
namespace zumbalo::menus {

struct ShowUpgradesView {
  static constexpr engine::EventId id{"onDashboardEvent", "showUpgradesView"};
  ui::ScrollPane& disp;
};

struct ShowItemsView {
  static constexpr engine::EventId id{"onDashboardEvent", "showItemsView"};
  ui::ScrollPane& disp;
};

struct UpgradeSelect {
  static constexpr engine::EventId id{"onDashboardEvent", "upgradeSelect"};
  std::string_view target;
  bool isLocked;
};

struct ItemSelect {
  static constexpr engine::EventId id{"onDashboardEvent", "itemSelect"};
  std::string_view target;
};

/// Follows the scope's `UpgradeSuccess`, so the price has been taken.
struct DashboardUpgradeSuccess {
  static constexpr engine::EventId id{"onDashboardEvent", "upgradeSuccess"};
  std::string_view target;
};

/// Follows the scope's `BuyItems`, so the price has been taken.
struct BuyItemsSuccess {
  static constexpr engine::EventId id{"onDashboardEvent", "buyItemsSuccess"};
  std::string_view itemname;
};

/// A row gives its item back. The items list passes it on to the scope.
struct DashboardCancelBuyItem {
  static constexpr engine::EventId id{"onDashboardEvent", "cancelBuyItem"};
  const shell::ItemRecord& item;
};

/// The scope's `ToggleMode`, passed on to the rows by the items list.
struct DashboardToggleMode {
  static constexpr engine::EventId id{"onDashboardEvent", "toggleMode"};
  shell::GameMode mode;
};

}  // namespace zumbalo::menus
