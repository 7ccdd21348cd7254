/*
 * Supplies what the shop's overlays share: the board, closing with the page, the check of funds
 * and the purchase report.
 */
#include "menus/shop/ShopOvly.h"

#include "menus/Events.h"
#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {

ShopOvly::ShopOvly(DashboardGroup& menus, std::string_view board)
    : MenuOvly(menus.context, menus.scope.group), dashboard(menus), bkgr(group, shopFrame(context, board)) {
  listeners += dashboard.scope.onAny<gameplay::PlayButtonPressed, BackToSocial>([this] { hide(); });
  listeners += dashboard.events.on<DashboardHide>([this] { hide(); });
}

bool ShopOvly::checkFunds(const shell::Cost& cost) {
  // A balance equal to the price is enough.
  if (cost.value <= context.data.user.balance(cost.type)) return true;
  animFadeOut();
  // The overlay is closed before the ring shop is asked for. A shortage of diamonds opens nothing
  // from here.
  if (cost.type == shell::CostType::Soft) dashboard.scope.send(SoftCurrencyBtn{});
  return false;
}

// Call it after the price has been taken, as it reads the balances now. These four keys replace
// any of the same name that the caller passed.
void ShopOvly::logPurchase(std::string msg, shell::CostType paidIn, shell::AnalyticsParams params) {
  const shell::UserRecord& user = context.data.user;
  params["costType"] = std::string{nameOf(paidIn)};
  params["ringsRem"] = user.softCurrency.value();
  params["rubyRem"] = user.hardCurrency.value();
  params["userLevel"] = std::int64_t{user.level};
  context.logEvent(std::move(msg), std::move(params));
}

}  // namespace zumbalo::menus
