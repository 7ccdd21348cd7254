/*
 * Draws a button whose caption reads OK with no icon beside it, until setCost swaps in a price and
 * its currency's picture.
 */
#include "menus/shop/BuyButton.h"

#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {
namespace {

constexpr engine::Color captionColor{0.827, 0.275, 0};
constexpr double priceRoom = 56;
constexpr double gap = 4;

}  // namespace

BuyButton::BuyButton(shell::Context& services, engine::Group& parent, double fontSize, const engine::Setup& setup)
    : Group(parent, setup),
      context(services),
      bkgr(*this, shopFrame(context, "btn-buy-upg")),
      currency(*this, nullptr, {.y = -1}),
      caption(*this, shopFont(context, fontSize), "OK", {.color = captionColor}, {.y = -2}) {}

void BuyButton::setCost(const shell::Cost& cost) {
  currency.setImage(currencyFrame(context, cost.type));
  caption.setNumber(cost.value);
  // Fitted before it is measured, since the offsets below use the scaled width. A caption 40 wide
  // and an icon 20 wide end up at 12 and -22.
  caption.fitWidth(priceRoom);
  // The two are centred as a pair.
  currency.x = -(caption.scaledSize().width + gap) / 2;
  caption.x = (currency.width() + gap) / 2;
}

}  // namespace zumbalo::menus
