#pragma once

#include "menus/Popup.h"
#include "menus/shop/CoinPack.h"

namespace zumbalo::menus {

/// The ring shop: three packs of rings, paid for in diamonds.
class ShopCoin : public Popup {
public:
  explicit ShopCoin(DashboardGroup& menus);

private:
  CoinPack coinPackOne{dashboard, *this, shell::Pack::One, "buy-coin1", -40};
  CoinPack coinPackTwo{dashboard, *this, shell::Pack::Two, "buy-coin2", 20};
  CoinPack coinPackThree{dashboard, *this, shell::Pack::Three, "buy-coin3", 80};
};

}  // namespace zumbalo::menus
