#pragma once

#include "menus/DashboardGroup.h"
#include "ui/ListItem.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// A row of the ring shop, which trades diamonds for rings once the player has confirmed it.
class CoinPack : public ui::ListItem {
public:
  CoinPack(DashboardGroup& dashboard, ui::MenuOvly& panel, shell::Pack pack, std::string_view iconName, double y);

private:
  void purchase() override;
  void onPurchaseSuccess();
  bool canAfford() const { return data.price <= context.data.user.hardCurrency; }
  void refuse();

  gameplay::Scope& scope;
  ui::MenuOvly& shop;
  engine::Subscription answer;
};

}  // namespace zumbalo::menus
