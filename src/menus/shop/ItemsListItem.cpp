/*
 * Shows one item's thumbnail and tracks whether it has been bought for the coming game. A tap on
 * an unselected row only sends ItemSelect, and the row turns selected when BuyItemsSuccess comes
 * back with its name. A tap on a selected row sends DashboardCancelBuyItem. The game mode decides
 * whether the row is visible at all.
 */
#include "menus/shop/ItemsListItem.h"

#include "menus/Events.h"
#include "menus/shop/ShopEvents.h"
#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {
namespace {

using shell::Item;

constexpr double tagY = 25;
constexpr double priceRoom = 28;
constexpr double popScale = 1.2;
constexpr auto popTime = 150ms;

}  // namespace

ItemsListItem::ItemsListItem(DashboardGroup& dashboard, const shell::ItemRecord& item, engine::Vec2 centre)
    : ListItemBox(dashboard.context, dashboard.events),
      data(item),
      glow(group, shopFrame(context, "thumb-bkgr-item-glow"), engine::hidden),
      bkgr(group, recordTile(context, "thumb-bkgr-item-", data.color)),
      cancelBtn(group, shopFrame(context, "btn-item-x"), {.y = tagY, .isVisible = false}),
      costG(group, {.y = tagY}),
      tag(costG, shopFrame(context, "bkgr-item-cost")),
      currency(costG, currencyFrame(context, data.cost.type), {.x = -15, .scl = 0.5}),
      price(costG, context.charsets[shell::Charset::ItemCost], std::to_string(data.cost.value), {}, {.x = 6}),
      icon(group, recordIcon(context, data.spr.img), {.x = data.spr.x, .y = data.spr.y - 3}) {
  xInit = centre.x;
  yInit = centre.y;
  price.fitWidth(priceRoom);

  listeners += scope.on<ShowItemsView>([this](auto& event) { show(event.disp); });
  listeners += scope.on<BuyItemsSuccess>([this](auto& event) {
    if (event.itemname == data.name) toggleSelect(true);
  });
  listeners += scope.on<DashboardToggleMode>([this](auto& event) { toggleMode(event.mode); });
  listeners += scope.on<DashboardHide>([this] { hide(); });
  // From here on the item belongs to its game, and can't be given back.
  listeners += dashboard.scope.on<gameplay::PlayButtonPressed>([this] { toggleSelect(false); });
}

// The mode is applied after the base has shown the row, since it may have changed while the row
// was inactive.
void ItemsListItem::show(ui::ScrollPane& disp, const engine::Pose& pose) {
  ListItemBox::show(disp, pose);
  checkMode();
}

// Jumps to 1.2 times the size at once, then eases back to 1 over 150 ms.
void ItemsListItem::animPop() {
  group.setScale(popScale);
  pop = context.clock.tween(group).to({.scl = 1}, popTime, engine::ease::outQuad);
}

void ItemsListItem::select() {
  animPop();
  if (isSelected) {
    giveBack();
  } else {
    scope.send(ItemSelect{data.name});
  }
}

// The cross takes the price tag's place at the same height, so exactly one of the two is visible.
void ItemsListItem::toggleSelect(bool isBought) {
  isSelected = isBought;
  glow.isVisible = isSelected;
  cancelBtn.isVisible = isSelected;
  costG.isVisible = !isSelected;
}

void ItemsListItem::giveBack() {
  toggleSelect(false);
  scope.send(DashboardCancelBuyItem{data});
}

// A selected life or time item is given back whichever mode comes next. The mode is stored even
// for an inactive row, because show() reads it later.
void ItemsListItem::toggleMode(shell::GameMode next) {
  mode = next;
  if (isSelected && (data.kind == Item::ExtraLives || data.kind == Item::ExtraTime)) giveBack();
  if (isActive) checkMode();
}

// Timed mode hides extra lives and the other modes hide extra time. Items of other kinds are
// visible in every mode.
void ItemsListItem::checkMode() {
  group.isVisible = data.kind != (mode == shell::GameMode::Timed ? Item::ExtraLives : Item::ExtraTime);
}

}  // namespace zumbalo::menus
