/*
 * Throws the two rains of fruit, one fruit at a time from a callback that runs each frame, and
 * sends an event when a rain ends. Each rain keeps its pending step in one task, `running`, which
 * passes from the frame callback to the closing waits, so a single pause, resume or cancel covers
 * whichever step is due.
 */
#include "gameplay/Rains.h"

#include <utility>

#include "gameplay/Scope.h"
#include "gameplay/objects/ObjectPools.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr int framesPerFrenzyFruit = 12;
constexpr double frenzyBouncePower = 7;
// A frenzy's speed, in tenths, climbs once and then swings between two limits.
constexpr int slowestFrenzy = 30;
constexpr int fastestFrenzy = 60;
constexpr int frenzyClimb = 2;
constexpr int frenzySwing = 7;
constexpr auto frenzyDrainTime = 4000ms;
constexpr auto frenzyCalmTime = 1000ms;

constexpr int bonusFruitsAtLeast = 8;
constexpr int bonusFruitsPerLevel = 3;
constexpr auto firstBonusWait = 200ms;
constexpr auto bonusEndDelay = 500ms;

void throwRain(ObjectPools& objects, const shell::SpawnEntry& entry) {
  objects.show(shell::SpawnKind::Fruit, {.entry = entry, .isRainingFruit = true});
}

}  // namespace

FrenzyRain::FrenzyRain(shell::Context& services, Scope& gameScope, ObjectPools& pools, std::function<void()> onCalm)
    : context(services),
      scope(gameScope),
      objects(pools),
      calm(std::move(onCalm)),
      longerFrenzy(context, scope, shell::Item::LongerFrenzy) {}

void FrenzyRain::start() {
  // A length of 120 frames gives ten fruits, at frames 0, 12 and so on up to 108.
  length = engine::framesIn((context.data.effectOf(shell::Upgrade::Frenzy).duration + longerFrenzy.effect()) * 1s);
  frame = 0;
  speed = slowestFrenzy;
  speedStep = frenzyClimb;
  isEndDue = true;
  running = context.clock.eachFrame([this] { rain(); });
}

void FrenzyRain::rain() {
  if (frame >= length) {
    running = context.clock.after(frenzyDrainTime, [this] {
      // Set before the event goes out, so a listener that answers by stopping the rain cancels
      // this wait too.
      running = context.clock.after(frenzyCalmTime, [this] { calm(); });
      end();
    });
  } else if (frame++ % framesPerFrenzyFruit == 0) {
    // The turn comes one step past the limit: speeds run 32, 34 and on to 62, then 55, 48, 41, 34,
    // 27, and back up by sevens.
    if (speed > fastestFrenzy) speedStep = -frenzySwing;
    if (speed < slowestFrenzy) speedStep = frenzySwing;
    speed += speedStep;
    throwRain(objects, {.xVelocity = speed * 0.1, .bouncePower = frenzyBouncePower});
  }
}

void FrenzyRain::stop() {
  running.cancel();
  end();
}

// The flag is cleared before the send, so a start brings at most one EndFruitFrenzy, and stopping
// an idle rain sends none.
void FrenzyRain::end() {
  if (std::exchange(isEndDue, false)) scope.send(EndFruitFrenzy{});
}

BonusRain::BonusRain(shell::Context& services, Scope& gameScope, ObjectPools& pools)
    : context(services), scope(gameScope), objects(pools) {}

void BonusRain::start() {
  // At level 5 this is 5 * 3 + 8 = 23 fruits.
  fruitsLeft = context.data.user.level * bonusFruitsPerLevel + bonusFruitsAtLeast;
  framesToWait = engine::framesIn(firstBonusWait);
  running = context.clock.eachFrame([this] { rain(); });
}

void BonusRain::rain() {
  // Tested before the wait, so the closing delay begins on the frame after the last fruit.
  if (fruitsLeft <= 0) {
    running = context.clock.after(bonusEndDelay, [this] { scope.send(EndFruitBonus{}); });
  } else if (framesToWait > 0) {
    --framesToWait;
  } else {
    engine::Random& random = context.random;
    throwRain(objects, {.xVelocity = random.between(30, 70) * 0.1, .bouncePower = random.between(40, 60) * 0.1});
    --fruitsLeft;
    framesToWait = engine::framesIn(random.between(200, 300) * 1ms);
  }
}

}  // namespace zumbalo::gameplay
