/*
 * Opens the ring shop on SoftCurrencyBtn, which checkFunds sends when rings run short.
 */
#include "menus/shop/ShopCoin.h"

#include "menus/Events.h"

namespace zumbalo::menus {

ShopCoin::ShopCoin(DashboardGroup& menus) : Popup(menus, "menus/txt-buycoin", {0, -90}, yLow) {
  listeners += dashboard.scope.on<SoftCurrencyBtn>([this] { animPopIn(); });
}

}  // namespace zumbalo::menus
