/*
 * Keeps a game under its heaviest load for a caller that steps it frame by frame. The constructor
 * raises the player's record to its limits and needs a scene that already exists, as the bot is
 * built on that scene's field. After that, each renewal restarts play, and the caller alternates
 * steering and stepping until the frames are used up.
 */
#include "support/Frenzy.h"

#include <algorithm>

#include "app/SceneGame.h"

namespace zumbalo::test {
namespace {

using shell::SpawnKind;
using shell::Upgrade;

constexpr int framesToFillTheAir = 240;

}  // namespace

Frenzy::Frenzy(Harness& driver, app::App& game)
    : harness(driver), app(game), bot(driver, app.scene()->field(), flawless) {
  shell::UserRecord& user = app.context.data.user;
  user.fruitsReveal = shell::countOf<shell::FruitKind>;
  for (const auto& upgrade : app.context.config().shop.upgrades) user.upgrades.set(upgrade.name, upgrade.topLevel());
  harness.isRecording = false;
  harness.step();
}

void Frenzy::renew() {
  const gameplay::Field field = app.scene()->field();
  field.scope.send(gameplay::Reset{});
  field.scope.send(gameplay::BuyItems{.item = shell::Item::BigBush});
  field.scope.send(gameplay::PlayButtonPressed{});
  if (!harness.until("startSpawn")) throw std::runtime_error{"the game did not start"};

  const double overTheCrate = app.context.globals.sW - gameplay::BounceObject::rad;
  for (const SpawnKind kind : {SpawnKind::Rainbow, SpawnKind::Golden, SpawnKind::Magnet}) {
    field.objects.show(kind, {{.x = overTheCrate, .y = 75, .xVelocity = 1}});
  }
  const shell::Data& data = app.context.data;
  const std::chrono::duration<double> shortest{
      std::min({data.effectOf(Upgrade::Frenzy).duration, data.effectOf(Upgrade::GoldenFruit).duration,
                data.effectOf(Upgrade::Magnet).duration})};
  // Counted from before the loop below, so its 240 frames come off the span. The cast drops any
  // part of a frame, which puts the end early rather than late.
  lastFrame = harness.engine.clock.frame() + static_cast<std::int64_t>(engine::framesIn(shortest));
  for (int i = 0; i < framesToFillTheAir; ++i) {
    steer();
    harness.step();
  }
}

}  // namespace zumbalo::test
