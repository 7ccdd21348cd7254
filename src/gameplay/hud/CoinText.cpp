/*
 * Keeps the ring count of the current game, raised by one for each CoinCollect, and carries every
 * change through to the text and its position. ShowGameOverMenu adds the count to the player's
 * stored currency and then zeroes it, while Init, Reset and Quit zero it without credit.
 */
#include "gameplay/hud/CoinText.h"

namespace zumbalo::gameplay {
namespace {

/// The point of the counter about which it pops.
constexpr engine::Vec2 pivot{0.25, 0.5};
constexpr double popScale = 1.2;
constexpr auto popTime = 150ms;

}  // namespace

CoinText::CoinText(HudLayer& layer)
    : hud(layer),
      group(hud.group, {.anchor = pivot, .isVisible = false}),
      icon(group, hud.context.sprites.frame("hud/icon-ring"), {.anchor = engine::anchors::topRight}),
      txt(group, hud.context.charsets[shell::Charset::HudRings], "0", {},
          {.x = 1, .y = icon.height() / 2 + 2, .anchor = engine::anchors::left}),
      offset(hud.context.app, group, hud.top() + HudLayer::yBorder + group.height() * pivot.y) {
  Scope& scope = hud.scope;
  listeners += scope.on<Start>([this] { group.isVisible = true; });
  listeners += scope.onAny<Init, Reset, Quit>([this] { setCoins(0); });
  listeners += scope.on<ShowGameOverMenu>([this] { credit(); });
  listeners += scope.on<CoinCollect>([this] {
    setCoins(coins + 1);
    animPop();
  });
}

void CoinText::setCoins(std::int64_t count) {
  coins = count;
  txt.setNumber(coins);
  // The group is anchored a quarter of the way across and its width changes with the digits, so x
  // is worked out anew to hold the left edge at the border: a width of 80 puts x 20 past it.
  group.x = hud.left() + HudLayer::xBorder + group.width() * pivot.x;
}

void CoinText::animPop() {
  group.setScale(popScale);
  trans = hud.context.clock.tween(group).to({.scl = 1}, popTime, engine::ease::outQuad);
}

void CoinText::credit() {
  // The stored sum and the event both read coins, so the reset must come last. It also leaves
  // nothing to credit twice.
  hud.context.data.user.softCurrency += coins;
  hud.context.data.save();
  hud.scope.send(ItemPurchased{.rings = coins});
  setCoins(0);
}

}  // namespace zumbalo::gameplay
