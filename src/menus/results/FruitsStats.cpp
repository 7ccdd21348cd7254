/*
 * Keeps the tally of the current game and the lifetime counts, and shows the tally as a row of
 * icons on the board that a ShowFruitsStats event names. Statistic events replace the tally, Init
 * clears it, and animIn() copies it into the icons as the panel opens. Resume and Exit fade the
 * panel out.
 */
#include "menus/results/FruitsStats.h"

#include <array>

#include "gameplay/objects/BounceObject.h"
#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;
using shell::FruitKind;

struct Spot {
  FruitKind fruit;
  engine::Vec2 place;
};

/// The panel's picture has a stalk for each of these.
constexpr auto spots = std::to_array<Spot>({
    {FruitKind::Watermelon, {120, -32}},
    {FruitKind::Cantelope, {75, -19}},
    {FruitKind::Coconut, {30, -30}},
    {FruitKind::Pineapple, {-15, -15}},
    {FruitKind::Orange, {-55, -33}},
    {FruitKind::Apple, {-87, -15}},
    {FruitKind::Banana, {-125, -28}},
});

constexpr std::size_t pooledIcons = 50;
constexpr auto openTime = 250ms;
constexpr auto fadeTime = 150ms;

}  // namespace

FruitsStats::FruitsStats(DashboardGroup& dashboard)
    : context(dashboard.context), iconPool(pooledIcons, context, group) {
  bkgrSpace.yScale = 0.8;
  for (const Spot& spot : spots) {
    FruitsIcon& icon = iconPool.get();
    icon.show(spot.fruit, spot.place);
    icons.push_back(&icon);
  }

  Scope& scope = dashboard.scope;
  listeners += scope.on<Statistic>([this](auto& event) { tally = event.target; });
  listeners += scope.on<Init>([this] { tally = {}; });
  listeners += scope.on<ObjectGoal>([this](auto& event) {
    // An object that is no fruit yields an empty value and leaves the counts alone.
    if (const auto fruit = event.target.fruit()) ++context.data.user.fruits[*fruit];
  });
  listeners += scope.on<ShowFruitsStats>([this](auto& event) { animIn(event.target); });
  listeners += scope.onAny<Resume, Exit>([this] { animOut(); });
  // A retry hides the pause screen around the panel, so nothing of it needs to fade, and its shines stop at once.
  listeners += scope.on<Reset>([this] { hide(); });
}

void FruitsStats::animIn(engine::Group& board) {
  for (FruitsIcon* icon : icons) icon->setCount(tally);
  // There is one panel for several boards, so it joins the board that asked before it is shown.
  board.insert(group);
  group.showAt({.scl = engine::tinyScale});
  animTrans = context.clock.tween(group).to({.scl = 1}, openTime, engine::ease::outBack).then([this] {
    for (FruitsIcon* icon : icons) icon->anim();
  });
}

void FruitsStats::animOut() {
  // Resume and Exit can also come while the panel is hidden, and then there is nothing to fade.
  if (group.isVisible) animTrans = context.clock.tween(group).to({.alpha = 0}, fadeTime).then([this] { hide(); });
}

void FruitsStats::hide() {
  // Without this, an opening cut short could still set the icons moving when its tween ended.
  animTrans.cancel();
  group.isVisible = false;
  for (FruitsIcon* icon : icons) icon->stop();
}

}  // namespace zumbalo::menus
