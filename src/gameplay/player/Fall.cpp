/*
 * Plays the ape's fall and then opens the fruit bonus. One tween moves the ape up and down while
 * drift moves it sideways, so the two never write the same coordinate. The bonus waits for both
 * the end of the fall and AllFruitCoinOff, in either order. From then until stop, taps make the
 * bush hop.
 */
#include "gameplay/player/Fall.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

namespace ease = engine::ease;

constexpr engine::Vec2 headSlump{-3, 4};
constexpr double driftSpeed = 3;
constexpr double driftEndsBelowScreen = 40;
constexpr double fallEndsBelowScreen = 80;
constexpr double startleHeight = 50;
constexpr auto bonusPoll = 10ms;
constexpr engine::Vec2 hopSize{50, 20};
constexpr auto hopTime = 300ms;

}  // namespace

Fall::Fall(shell::Context& services, Scope& gameScope, Body& apeBody)
    : context(services), scope(gameScope), body(apeBody) {
  // stop leaves this flag alone, so Init has to come before each new game.
  listeners += scope.on<Init>([this] { isAllFruitCoinOff = false; });
  listeners += scope.on<AllFruitCoinOff>([this] { isAllFruitCoinOff = true; });
}

void Fall::fallDownOnBranch() {
  body.head.setPosition(body.head.position() + headSlump);
  body.hold("sit");
  driftStep = -driftSpeed;
  drifting = context.clock.eachFrame([this] { drift(); });
  falling = context.clock.tween(body.tiko)
                .to({.y = body.tiko.y - startleHeight}, 300ms, ease::outQuad)
                .to({.y = context.globals.sH + fallEndsBelowScreen}, 1000ms, ease::inQuad)
                .then([this] { awaitBonus(); });
}

void Fall::drift() {
  const engine::Vec2 onScreen = body.tiko.localToContent({});
  // Past either side of the screen the next step turns back, so the ape zigzags as it falls.
  if (onScreen.x < 0 || onScreen.x > context.globals.dW) driftStep = -driftStep;
  body.tiko.x += driftStep;
  if (onScreen.y > context.globals.dH + driftEndsBelowScreen) drifting.cancel();
}

void Fall::awaitBonus() {
  fruitBonusTimer = context.clock.every(bonusPoll, [this] {
    // The event may have come during the fall, so the flag is polled instead of waiting for the
    // event here.
    if (!isAllFruitCoinOff) return;
    // Cancelling before the send keeps StartFruitBonus to one per game end.
    fruitBonusTimer.cancel();
    canMoveBush = true;
    scope.send(StartFruitBonus{});
  });
}

void Fall::stop() {
  canMoveBush = false;
  for (engine::Task* task : {&falling, &drifting, &fruitBonusTimer, &hopAcross, &hopUp}) task->cancel();
}

void Fall::moveBush(int direction) {
  if (!canMoveBush) return;
  // A tap in mid-hop starts no new hop, since the hop takes group.y as the height to come back to.
  // The landscape still shakes.
  if (!hopUp) {
    engine::Group& group = body.group;
    hopAcross = context.clock.tween(group).to({.x = group.x + hopSize.x * direction}, hopTime);
    hopUp = context.clock.tween(group)
                .to({.y = group.y - hopSize.y}, hopTime / 2, ease::outQuad)
                .to({.y = group.y}, hopTime / 2, ease::inQuad);
  }
  scope.send(ShakeLandscape{});
}

}  // namespace zumbalo::gameplay
