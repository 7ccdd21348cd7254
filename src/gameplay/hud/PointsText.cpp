#include "gameplay/hud/PointsText.h"

#include <cmath>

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
// Between two pop-ups, at the least: side by side a space of their font, so that they read as two numbers.
constexpr double xGap = 8;
constexpr double yGap = 1;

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
  const engine::Vec2 slot{hud.right() - (isOuter ? outerColumn : innerColumn), bottomSlotY - slotHeight * chainCount};
  popup.animIn({clearX(popup, slot), slot.y}, rise);
}

double PointsText::clearX(const Popup& fresh, engine::Vec2 slot) {
  const engine::Size size = fresh.txt.scaledSize();
  const auto touches = [&](const Popup& other, double x) {
    const engine::Size otherSize = other.txt.scaledSize();
    const engine::Vec2 otherStart = other.placeIn(0ms);
    if (std::abs(otherStart.x - x) >= (size.width + otherSize.width) / 2 + xGap) return false;
    // Older pop-ups end their rise first, so the new one's rise spans all that is left of the others' paths.
    for (engine::Millis risen = 0ms; risen <= RisingPopup::riseTime + engine::stepTime; risen += engine::stepTime) {
      if (std::abs(other.placeIn(risen).y - RisingPopup::risenY(slot.y, rise, risen)) <
          (size.height + otherSize.height) / 2 + yGap) {
        return true;
      }
    }
    return false;
  };
  // Each move passes the left edge of another pop-up, so it ends after one move per pop-up at the most.
  double x = slot.x;
  for (bool moved = true; moved;) {
    moved = false;
    popups.forEachInUse([&](const Popup& other) {
      if (&other == &fresh || !touches(other, x)) return;
      x = other.placeIn(0ms).x - (other.txt.scaledSize().width + size.width) / 2 - xGap;
      moved = true;
    });
  }
  return x;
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
