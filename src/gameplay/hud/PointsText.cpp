#include "gameplay/hud/PointsText.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t poolSize = 40;
constexpr int slotCount = 5;
constexpr double bottomSlotY = 80;
constexpr double slotHeight = 23;
constexpr double outerColumn = 40;  // From the right edge.
constexpr double innerColumn = 75;
constexpr double rise = 50;
constexpr auto chainTime = 500ms;

}  // namespace

PointsText::PointsText(HudLayer& layer) : hud(layer), popups(poolSize, hud) {
  listeners += hud.scope.on<Init>([this] {
    chainCount = 0;
    isOuter = false;
  });
  listeners += hud.scope.onAny<Reset, Exit>([this] { chainTimer.cancel(); });
  listeners += hud.on<DistributePoints>([this](auto& goal) { show(goal.points); });
}

void PointsText::show(std::int64_t points) {
  chain();
  Popup& popup = popups.get();
  popup.txt.setNumber(points);
  popup.animIn({hud.right() - (isOuter ? outerColumn : innerColumn), bottomSlotY - slotHeight * chainCount}, rise);
}

void PointsText::chain() {
  isOuter = !isOuter;
  chainCount = chainTimer ? chainCount + 1 : 0;
  if (chainCount < slotCount) {
    chainTimer = hud.context.clock.sequence().wait(chainTime);
  } else {
    chainCount = 0;
  }
}

}  // namespace zumbalo::gameplay
