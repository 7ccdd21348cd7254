/*
 * Trades diamonds for one pack of rings. A tap checks the balance and asks for confirmation, and
 * the answer leads to onPurchaseSuccess, which changes the user record, saves it and then
 * announces the trade. A balance that falls short at either check goes to refuse, which closes the
 * shop.
 */
#include "menus/shop/CoinPack.h"

#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {
namespace {

// The place of OK in the alert's list of buttons, counted from 1.
constexpr int okButton = 2;

}  // namespace

CoinPack::CoinPack(DashboardGroup& dashboard, ui::MenuOvly& panel, shell::Pack pack, std::string_view iconName,
                   double y)
    : ListItem(dashboard.context, panel.group, dashboard.context.config().shop.purchase[pack],
               {.icon = iconName, .font = shopFontName, .fontSize = 14}),
      scope(dashboard.scope),
      shop(panel) {
  show({.y = y});
}

void CoinPack::purchase() {
  if (!shop.isTouchEnabled) return;
  if (canAfford()) {
    const std::string question = fmt::format("Buy {} rings for {} diamonds?", data.value, data.price);
    answer = context.engine.dialogs.showAlert({"Buy Rings", question, {"Cancel", "OK"}}, [this](int button) {
      if (button != okButton) return;
      // Tested again because the balance may have changed while the question was open.
      if (canAfford()) {
        onPurchaseSuccess();
      } else {
        refuse();
      }
    });
  } else {
    refuse();
  }
  context.logEvent("Buy Rings Touch", {{"canAfford", canAfford()}});
}

void CoinPack::onPurchaseSuccess() {
  shell::UserRecord& user = context.data.user;
  user.hardCurrency -= data.price;
  user.softCurrency += data.value;
  context.data.save();
  // Sent once the record holds the new balances. Diamonds go out as a negative change: 500 rings
  // for 10 diamonds sends 500 and -10.
  scope.send(gameplay::ItemPurchased{.rings = data.value, .diamonds = -data.price});
  context.play(shell::Sfx::Buy);
  context.logEvent("Buy Rings Success", {{"ringsFinal", user.softCurrency.value()},
                                         {"diamondsFinal", user.hardCurrency.value()},
                                         {"diamondsCost", std::int64_t{data.price}},
                                         {"ringsRewarded", std::int64_t{data.value}}});
}

void CoinPack::refuse() {
  shop.animFadeOut();
  context.play(shell::Sfx::Error);
}

}  // namespace zumbalo::menus
