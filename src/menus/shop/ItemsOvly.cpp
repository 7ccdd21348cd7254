/*
 * Opens when ItemSelect names its item, and sells that item at the press of its button. The
 * purchase goes to the scope for payment and to the dashboard's dispatcher for the row.
 */
#include "menus/shop/ItemsOvly.h"

#include "menus/shop/ShopEvents.h"
#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {

ItemsOvly::ItemsOvly(DashboardGroup& menus, const shell::ItemRecord& item)
    : NoteOvly(menus, item.spr.img, item.desc),
      data(item),
      closeBtn(group, shopFrame(context, "btn-quit"), {.x = 130, .y = -70}) {
  button.setCost(data.cost);
  onPress(
      closeBtn, [this] { animFadeOut(); }, engine::TouchPhase::Ended);
  onPress(
      button, [this] { buy(); }, engine::TouchPhase::Ended);
  listeners += dashboard.events.on<ItemSelect>([this](auto& event) {
    if (event.target == data.name) animPopIn();
  });
}

void ItemsOvly::show(const engine::Pose& pose) {
  NoteOvly::show(pose);
  context.logEvent("Show Item Overlay", {{"item", data.name}});
}

void ItemsOvly::buy() {
  // On a shortage checkFunds has already closed the overlay, so nothing is left to do here.
  if (!checkFunds(data.cost)) return;
  // This goes first, so that the price is gone before the row turns selected and before
  // logPurchase reads the balances.
  dashboard.scope.send(gameplay::BuyItems{data.cost.type, data.cost.value, data.name, data.kind});
  dashboard.events.send(BuyItemsSuccess{data.name});
  logPurchase("Buy Item", data.cost.type, {{"item", data.name}});
  animFadeOut();
}

}  // namespace zumbalo::menus
