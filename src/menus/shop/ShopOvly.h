#pragma once

#include "engine/scene/Image.h"
#include "menus/DashboardGroup.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// A board that a row of the shop opens over the whole dashboard. It never outlasts the page that the row is on.
class ShopOvly : public ui::MenuOvly {
public:
  ShopOvly(DashboardGroup& menus, std::string_view board);

protected:
  /// Tells whether the player has that much. If not, the overlay closes and missing rings lead to the ring shop.
  bool checkFunds(const shell::Cost& cost);
  /// Reports a purchase that has been paid for, with what the player has left.
  void logPurchase(std::string msg, shell::CostType paidIn, shell::AnalyticsParams params);

  DashboardGroup& dashboard;
  engine::Image bkgr;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
