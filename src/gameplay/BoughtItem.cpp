/*
 * Keeps a flag that purchases of this one item set, and that a cancelled purchase, a reset or an
 * exit clears.
 */
#include "gameplay/BoughtItem.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {

BoughtItem::BoughtItem(const shell::Context& services, Scope& scope, shell::Item which)
    : context(services), item(which) {
  listeners += scope.on<BuyItems>([this](auto& event) {
    if (event.item == item) isBought = true;
  });
  listeners += scope.on<CancelBuyItem>([this](auto& event) {
    if (event.item == item) isBought = false;
  });
  listeners += scope.onAny<Reset, Exit>([this] { isBought = false; });
}

// The 0 lets a caller add the effect without asking first, as Lottery does.
double BoughtItem::effect() const { return isBought ? context.data.effectOf(item) : 0; }

}  // namespace zumbalo::gameplay
