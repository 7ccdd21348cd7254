/*
 * Shows one currency's balance and keeps it in step with shop and bonus events. The soft and the
 * hard bar hear the same events, and a filter by currency lets one of them book a change to the
 * player's data. A booking changes the balance, saves the data and then redraws the number.
 */
#include "menus/status/BalanceBar.h"

#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;
using shell::CostType;

constexpr double textIndent = 15;  ///< From the icon's centre.
constexpr double textMargin = 7;   ///< To the bar's right end.

}  // namespace

BalanceBar::BalanceBar(DashboardGroup& dashboard, engine::Group& strip, double x, CostType type, const Look& look)
    : CurrencyBar(dashboard.context, strip, dashboard.context.font("SnowDream", 11), {x, 0}),
      currency(type),
      bkgr(group, context.sprites.frame(look.bkgr)),
      icon(group, context.sprites.frame(look.icon), {.x = look.iconX}) {
  txt.anchor = engine::anchors::left;
  txt.setPosition({look.iconX + textIndent, -1});
  // The base class made the text before the plate and the icon joined the group, so it has to be
  // raised above them.
  txt.toFront();

  Scope& scope = dashboard.scope;
  listeners += scope.onAny<Init, ItemPurchased>([this] { show(); });
  // The price is taken as soon as the purchase starts, and CancelBuyItem below gives it back.
  listeners += scope.on<BuyItems>([this](auto& event) { book(event.costType, -event.value); });
  listeners += scope.on<UpgradeSuccess>([this](auto& event) { book(event.costType, -event.value); });
  listeners += scope.on<CancelBuyItem>([this](auto& event) {
    if (event.costType == currency) book(currency, event.value);
  });
  listeners += scope.on<GetDailyBonus>([this](auto& event) { book(event.typeBonus, event.bonusValue); });
}

void BalanceBar::show(const engine::Pose& pose) {
  CurrencyBar::show(pose);
  setValue(balance());
}

void BalanceBar::setValue(std::int64_t amount) {
  CurrencyBar::setValue(amount);
  // Measures from the text's left edge to 7 short of the plate's right end. On a plate 120 wide
  // with the text at -30, that is 60 - 7 + 30 = 83.
  txt.fitWidth(bkgr.width() / 2 - textMargin - txt.x);
}

void BalanceBar::book(CostType type, std::int64_t change) {
  // Types other than Soft count as hard here. Without this check both bars would book the same
  // event.
  if ((type == CostType::Soft) != (currency == CostType::Soft)) return;
  balance() += change;
  context.data.save();
  setValue(balance());
}

SoftCurrencyBar::SoftCurrencyBar(DashboardGroup& dashboard, engine::Group& strip, double x)
    : BalanceBar(dashboard, strip, x, CostType::Soft, {"menus/bar-soft-currency", "menus/icon-ring", -45}) {
  touchArea.onTouch([&scope = dashboard.scope](const engine::Touch& touch) {
    if (touch.began()) scope.send(SoftCurrencyBtn{});
    // Later phases of the touch are claimed as well, though the event is sent at its start.
    return true;
  });
}

HardCurrencyBar::HardCurrencyBar(DashboardGroup& dashboard, engine::Group& strip, double x)
    : BalanceBar(dashboard, strip, x, CostType::Hard, {"menus/bar-hard-currency", "menus/icon-diamond", -35}) {}

}  // namespace zumbalo::menus
