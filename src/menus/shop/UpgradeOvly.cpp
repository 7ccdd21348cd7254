/*
 * Shows an upgrade's present and next level side by side and sells the next one. It opens on
 * UpgradeSelect for an unlocked upgrade of its name. The level isn't stored here but read from the
 * user record through level(), so redraw must run after each change to bring the pips, stats and
 * price up to date.
 */
#include "menus/shop/UpgradeOvly.h"

#include "menus/Events.h"
#include "menus/shop/ShopEvents.h"
#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {
namespace {

using engine::anchors::left;

constexpr double titleRoom = 210;
constexpr double statsX = -22;
constexpr double statsRoom = 138;
constexpr engine::Vec2 firstPip{-38, -50};
constexpr double pipSpacing = 14;
constexpr engine::Color yellow{1, 1, 0};

}  // namespace

UpgradeOvly::UpgradeOvly(DashboardGroup& menus, const shell::UpgradeRecord& upgrade)
    : ShopOvly(menus, "bkgr-menu-ovly2"),
      data(upgrade),
      title(group, shopFont(context, 22), data.title, {.color = data.textColor}, {.y = -92}),
      icon(context, group, data, {.x = -85, .y = -24}),
      arrow(group, shopFrame(context, "icon-upg-arrow2"), {.x = -36, .y = -13}),
      currentStats(group, shopFont(context, 13), "", {}, {.x = statsX, .y = -24, .anchor = left}),
      nextStats(group, shopFont(context, 13), "", {.color = yellow}, {.x = statsX, .y = -3, .anchor = left}),
      desc(group, shopFont(context, 12), data.desc, {.width = 200, .align = engine::Align::Centre}, {.y = 39}),
      buyBtn(context, group, 14, {.y = 86}),
      closeBtn(group, shopFrame(context, "btn-quit"), {.x = 130, .y = -112}) {
  title.fitWidth(titleRoom);
  // One pip for each level that can be reached, 14 apart: the first is at x -38 and the third at
  // -10.
  for (int i = 0; i < data.topLevel(); ++i) {
    pips.emplace_back(group, shopFrame(context, "icon-upg-level"),
                      engine::Setup{.x = firstPip.x + i * pipSpacing, .y = firstPip.y});
  }
  onPress(closeBtn, [this] { animFadeOut(); });
  onPress(buyBtn, [this] { buy(); });
  listeners += dashboard.events.on<UpgradeSelect>([this](auto& event) {
    if (!event.isLocked && event.target == data.name) animPopIn();
  });
}

void UpgradeOvly::show(const engine::Pose& pose) {
  ShopOvly::show(pose);
  // The stats are built empty and the level may have changed since the last time, so they are
  // filled in on each show.
  redraw();
  context.logEvent("Show Upgrades Overlay", {{"upgrade", data.name}});
}

void UpgradeOvly::redraw() {
  const int now = level();
  const bool hasNext = now < data.topLevel();
  icon.levelTxt.setText(levelLabel(now));
  // At level 2 of 5 the first two pips are visible.
  for (int i = 0; i < data.topLevel(); ++i) pips[i].isVisible = i < now;
  currentStats.setText(data.cost.at(now).stat);
  // Fitted again after each new text, since the width depends on it.
  currentStats.fitWidth(statsRoom);
  // At the top level there is no next entry to read, so the line is emptied and the arrow hidden.
  nextStats.setText(hasNext ? data.cost.at(now + 1).stat : "");
  nextStats.fitWidth(statsRoom);
  arrow.isVisible = hasNext;
  checkBuyBtn();
}

// The price is that of the level to be bought: at level 2 it comes from entry 3. At the top level
// the button disappears and no price is read.
void UpgradeOvly::checkBuyBtn() {
  buyBtn.isVisible = level() < data.topLevel();
  if (buyBtn.isVisible) buyBtn.setCost(data.cost.at(level() + 1));
}

void UpgradeOvly::buy() {
  const int next = level() + 1;
  const shell::Cost& cost = data.cost.at(next);
  if (next > data.topLevel() || !checkFunds(cost)) return;

  // The bar that takes the price saves the record, so no file ever holds the level without its price.
  context.data.user.upgrades.set(data.name, next);
  // The scope hears first, so that the price has been taken when the dashboard's listeners respond
  // and logPurchase reads the balances.
  dashboard.scope.send(UpgradeSuccess{data.name, cost.type, cost.value});
  dashboard.events.send(DashboardUpgradeSuccess{data.name});
  // Level() now returns the level just bought, so this offers the one after it, or removes the
  // button at the top.
  redraw();
  logPurchase("Buy Upgrade", cost.type, {{"upgrade", data.name}, {"level", std::int64_t{next}}});
}

}  // namespace zumbalo::menus
