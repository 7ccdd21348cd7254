/*
 * Answers a catch with rings from a shared pool: a handful at once, or for a golden fruit a stream
 * that a frame task feeds. The stream's task also serves as the mark that one is running. Pausing,
 * resuming and clearing act on the stream and the flying rings together.
 */
#include "gameplay/objects/Coins.h"

#include "gameplay/Scope.h"
#include "gameplay/objects/BounceObject.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t ringsMadeAhead = 200;
constexpr int ringsPerCatch = 5;
constexpr int framesPerStreamRing = 7;
constexpr auto longerGoldenTime = 5s;

}  // namespace

Coins::Coins(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const engine::Node& player)
    : context(services),
      scope(gameScope),
      magnet(context, scope, player),
      longerGolden(context, scope, shell::Item::LongerGolden),
      pool(ringsMadeAhead, context, playLayer, scope, magnet) {
  listeners += scope.on<ObjectGoal>([this](auto& event) { onCatch(event.target); });
  listeners += scope.onAny<Reset, Exit, ShowGameOverMenu>([this] {
    stream.cancel();
    pool.forEachInUse(&Coin::hide);
  });
  listeners += scope.on<Pause>([this] {
    stream.pause();
    pool.forEachInUse(&Coin::pause);
  });
  listeners += scope.on<Resume>([this] {
    stream.resume();
    pool.forEachInUse(&Coin::resume);
  });
}

void Coins::onCatch(const BounceObject& caught) {
  // A golden fruit caught during a stream does not prolong it, but gives the usual handful.
  if (caught.kind == ObjectKind::GoldenFruit && !stream) {
    spawnStream();
    scope.send(GoldenStream{});
    return;
  }
  for (int i = 0; i < ringsPerCatch; ++i) pool.show();
}

void Coins::spawnStream() {
  const engine::Millis time = context.data.effectOf(shell::Upgrade::GoldenFruit).duration * 1s;
  // With 3 s from the upgrade and the bought item this is 8 s, or 480 frames: 68 rings from the
  // task and the one shown at the start.
  streamLength = engine::framesIn(time + (longerGolden ? longerGoldenTime : 0s));
  streamFrame = 0;
  stream = context.clock.eachFrame([this] {
    if (streamFrame >= streamLength) {
      // Leaves stream false, so the next golden catch can start a new one.
      stream.cancel();
    } else if (++streamFrame % framesPerStreamRing == 0) {
      pool.show();
    }
  });
  pool.show();
}

}  // namespace zumbalo::gameplay
