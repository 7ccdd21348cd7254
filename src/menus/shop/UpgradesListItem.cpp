/*
 * Runs one upgrade's row in the shop list, driven by dashboard events. ShowUpgradesView puts the
 * row on screen, and from then until hide() a task that runs each frame compares the price of the
 * next level with the player's balance to start or stop the arrow. redraw() settles the locked
 * state first, because checkArrow() reads isLocked.
 */
#include "menus/shop/UpgradesListItem.h"

#include "menus/Events.h"
#include "menus/shop/ShopEvents.h"
#include "menus/shop/ShopLook.h"
#include "shell/Tints.h"

namespace zumbalo::menus {
namespace {

constexpr double arrowLow = 29;
constexpr double arrowHigh = 24;
constexpr auto bobTime = 500ms;

}  // namespace

UpgradesListItem::UpgradesListItem(DashboardGroup& dashboard, const shell::UpgradeRecord& upgrade, engine::Vec2 topLeft)
    : ListItemBox(dashboard.context, dashboard.events),
      data(upgrade),
      tile(context, group, data),
      lockedCycle(context, group),
      unlockTxt(group, shopFont(context, 9), "UNLOCK", {.color = data.textColor}, {.y = 8}),
      arrow(group, shopFrame(context, "icon-upg-arrow"), {.x = 25, .y = arrowLow, .isVisible = false}) {
  // Turns the top left corner into the centre that the row is placed by, which is why the tile has
  // to be built first.
  xInit = topLeft.x + tile.bkgr.width() / 2;
  yInit = topLeft.y + tile.bkgr.height() / 2;

  listeners += scope.on<ShowUpgradesView>([this](auto& event) { show(event.disp); });
  listeners += scope.on<DashboardUpgradeSuccess>([this](auto& event) {
    if (isActive && event.target == data.name) redraw();
  });
  // The mode is stored even while the row is inactive, and show() applies it later through
  // checkMode().
  listeners += scope.on<DashboardToggleMode>([this](auto& event) {
    mode = event.mode;
    if (isActive) checkMode();
  });
  listeners += scope.on<DashboardHide>([this] { hide(); });
}

void UpgradesListItem::show(ui::ScrollPane& disp, const engine::Pose& pose) {
  ListItemBox::show(disp, pose);
  checkMode();
  redraw();
  // Items, other upgrades and the ring shop all move the balances while the list is on screen.
  balanceWatch = context.clock.eachFrame([this] { checkArrow(); });
}

// Undoes what show() started: without the cancel, checkArrow() would go on each frame and could
// start the arrow again on a hidden row.
void UpgradesListItem::hide() {
  balanceWatch.cancel();
  stopArrow();
  lockedCycle.stop();
  ListItemBox::hide();
}

void UpgradesListItem::select() { scope.send(UpgradeSelect{data.name, isLocked}); }

void UpgradesListItem::redraw() {
  // The unlock level itself opens the upgrade: with unlock at 5, a player at level 4 sees it
  // locked and one at level 5 does not.
  toggleLocked(context.data.user.level < data.unlock);
  checkArrow();
}

void UpgradesListItem::toggleLocked(bool locked) {
  isLocked = locked;
  tile.icon.isVisible = !isLocked;
  unlockTxt.isVisible = isLocked;
  if (isLocked) {
    tile.levelTxt.setText(levelLabel(data.unlock));
    lockedCycle.animLocked(data.index);
  } else {
    const int level = context.data.user.upgrades.levelOf(data);
    tile.levelTxt.setText(level < data.topLevel() ? levelLabel(level) : "MAX");
    lockedCycle.stop();
  }
}

void UpgradesListItem::checkMode() {
  // Timed play hides the Lives upgrade, and the other modes hide the Clock upgrade.
  const bool isTimed = mode == shell::GameMode::Timed;
  group.isVisible = data.kind != (isTimed ? shell::Upgrade::Lives : shell::Upgrade::Clock);
}

void UpgradesListItem::checkArrow() {
  const shell::UserRecord& user = context.data.user;
  const int level = user.upgrades.levelOf(data);
  const shell::Cost& cost = data.cost.at(level + 1);
  // A balance equal to the price is enough: at level 2 the entry for level 3 counts, and a price
  // of 500 shows the arrow from a balance of 500 up. The arrow's own visibility marks it as
  // running, so the calls made each frame don't restart its tween.
  if (isLocked || level == data.topLevel() || cost.value > user.balance(cost.type)) {
    stopArrow();
  } else if (!arrow.isVisible) {
    animArrow();
  }
}

void UpgradesListItem::animArrow() {
  arrow.isVisible = true;
  arrow.y = arrowLow;
  arrowAnims += context.clock.tween(arrow)
                    .to({.y = arrowHigh}, bobTime, engine::ease::inOutQuad)
                    .to({.y = arrowLow}, bobTime, engine::ease::inOutQuad)
                    .repeat();
  arrowAnims += shell::flashRainbowColor(context.clock, arrow.tint);
}

void UpgradesListItem::stopArrow() {
  arrowAnims.cancel();
  arrow.isVisible = false;
}

}  // namespace zumbalo::menus
