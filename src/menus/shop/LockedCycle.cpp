/*
 * Fades a question mark and the icons of locked upgrades in and out by turns. animLocked picks a
 * first icon and a delay from the row's index, then showQuestion and showIcon start each other
 * until stop. Both use the one task, lockedTrans, so cancelling it ends the cycle.
 */
#include "menus/shop/LockedCycle.h"

#include "menus/shop/ShopLook.h"
#include "menus/shop/UpgradeTile.h"
#include "shell/Context.h"

namespace zumbalo::menus {
namespace {

constexpr auto stagger = 250ms;
constexpr auto fadeTime = 400ms;
constexpr auto questionHold = 250ms;
constexpr std::size_t firstIconOffset = 3;

}  // namespace

LockedCycle::LockedCycle(shell::Context& context, engine::Group& parent)
    : clock(context.clock),
      group(parent, {.y = -14, .scl = 0.8, .isVisible = false}),
      question(group, shopFrame(context, "icon-unlock-question")) {
  for (const shell::UpgradeRecord& upgrade : context.config().shop.upgrades) {
    if (upgrade.unlock <= context.data.user.level) continue;
    UpgradeTile::fitIcon(lockedIcons.emplace_back(group, recordIcon(context, upgrade.spr.img)));
  }
}

void LockedCycle::animLocked(int index) {
  group.isVisible = true;
  question.alpha = 1;
  for (engine::Image& icon : lockedIcons) icon.alpha = 0;
  // With nothing locked the question mark just stays on, and the remainders by the list's size are
  // never taken.
  if (lockedIcons.empty()) return;

  std::size_t first = static_cast<std::size_t>(index) + firstIconOffset;  // Counted from 1.
  // Wraps a start beyond the list. With 5 icons, index 1 gives 4 and index 4 gives 7, which
  // becomes 2. A remainder of 0 is raised to 1, or the subtraction below would wrap around.
  if (first > lockedIcons.size()) first = std::max<std::size_t>(first % lockedIcons.size(), 1);
  next = first - 1;
  // Row 1 starts at once and row 3 after 500 ms.
  lockedTrans = clock.after(stagger * (index - 1), [this] { showQuestion(); });
}

void LockedCycle::stop() {
  lockedTrans.cancel();
  group.isVisible = false;
}

void LockedCycle::showQuestion() {
  question.alpha = 0;
  lockedTrans =
      clock.tween(question).to({.alpha = 1}, fadeTime).wait(questionHold).to({.alpha = 0}, fadeTime).then([this] {
        showIcon();
      });
}

void LockedCycle::showIcon() {
  engine::Image& icon = lockedIcons[next];
  next = (next + 1) % lockedIcons.size();
  lockedTrans =
      clock.tween(icon).to({.alpha = 1}, fadeTime).to({.alpha = 0}, fadeTime).then([this] { showQuestion(); });
}

}  // namespace zumbalo::menus
