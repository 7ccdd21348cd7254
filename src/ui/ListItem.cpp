/*
 * Lays out one shop row from a pack record, with the look filling in what the record lacks, and
 * passes a press of its button to the subclass's `purchase`. Showing and hiding only change the
 * group, so the row stays in its parent and can be shown again.
 */
#include "ui/ListItem.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr double labelSize = 14;
constexpr double priceSize = 12;
constexpr double labelWidth = 150;
constexpr double labelX = -20;
constexpr double lineHeight = 20;
constexpr double digitsOnButton = 3.5;  // A longer price shrinks to fit.
constexpr engine::Color promotionRed{1, 0, 0};

// The look's size wins, then the pack's, then the usual one. A pack size of 16 therefore applies
// to label and price alike, in place of 14 and 12.
engine::Typeface& faceOf(shell::Context& context, const shell::PackRecord& pack, const ListItemLook& look,
                         double usualSize) {
  return context.font(look.font, look.fontSize.value_or(pack.fontSize.value_or(usualSize)));
}

}  // namespace

// The record is kept by reference and must outlive the row. With a promotion the label sits at y
// -10 and the promotion at 10, so the pair straddles the middle; without one the label is at 0.
ListItem::ListItem(shell::Context& services, engine::Group& disp, const shell::PackRecord& pack,
                   const ListItemLook& look)
    : group(disp, engine::hidden),
      context(services),
      data(pack),
      bkgr(group, context.sprites.frame("menus/bkgr-shop-coin-space")),
      icon(group, context.sprites.frame(fmt::format("menus/icon-{}", look.icon)), {.x = -100}),
      txt(group, faceOf(context, pack, look, labelSize), pack.text.value_or(std::string{look.text}),
          {.width = labelWidth, .align = engine::Align::Right}, {.x = labelX, .y = pack.protxt ? -lineHeight / 2 : 0}),
      promotionTxt(group, faceOf(context, pack, look, labelSize), pack.protxt.value_or(""),
                   {.color = promotionRed, .width = labelWidth, .align = engine::Align::Right},
                   {.x = labelX, .y = txt.y + lineHeight}),
      btn(group, context.sprites.frame("menus/btn-diamond"), {.x = 94}),
      costTxt(group, faceOf(context, pack, look, priceSize), std::to_string(pack.price), {.width = labelWidth},
              {.x = 95, .anchor = engine::anchors::left}) {
  // Three digits keep full size, and four shrink to 3.5 / 4 = 0.875.
  costTxt.setScale(std::min(1.0, digitsOnButton / static_cast<double>(costTxt.text().size())));
  btn.onTouch([this](const engine::Touch& touch) {
    // A row that is partly faded does not buy, but its button still claims the touch.
    if (touch.began() && group.alpha == 1 && data.softBuy) purchase();
    return true;
  });
}

void ListItem::show(const engine::Pose& pose) {
  pendingHide.cancel();
  group.showAt(pose);
}

void ListItem::hide() { group.isVisible = false; }

void ListItem::animOut(engine::Millis time) {
  pendingHide = context.clock.after(time, [this] { hide(); });
}

}  // namespace zumbalo::ui
