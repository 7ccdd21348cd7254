/*
 * Plays the game headlessly and holds each measured frame to no allocations and no texture
 * decodes. One test steers through a frenzy; the other lets a bot play every game mode from the
 * start to the end of the fruit bonus. Both stop at the first failure, since the helper that
 * measures a frame only records it.
 */
#include <gtest/gtest.h>

#include "app/SceneGame.h"
#include "engine/DrawList.h"
#include "support/Allocations.h"
#include "support/Bot.h"
#include "support/Frenzy.h"
#include "support/Game.h"

namespace zumbalo::test {
namespace {

struct Play : testing::Test {
  /// Runs one frame, and fails if it allocated or decoded although it did not save.
  void expectThriftyFrame() {
    const int saves = machine.files.writeCount;
    const int decodes = machine.textures.decodeCount;
    // Read last, so that the counter covers just the step and the drawing.
    const std::int64_t before = allocationCount();
    game.step();
    game.engine.draw(list, 2);
    const std::int64_t allocations = allocationCount() - before;
    // A frame that wrote a file may allocate, but the decode check below still applies to it.
    if (machine.files.writeCount == saves) {
      EXPECT_EQ(allocations, 0) << "in frame " << game.engine.clock.frame() << ", after " << lastEvent.phase;
    }
    EXPECT_EQ(machine.textures.decodeCount, decodes);
  }

  Fakes machine;
  Game game{machine, {.loadScene = shell::LoadScene::Game}};
  engine::DrawList list;
  engine::EventId lastEvent;
  engine::Subscription tracing = game.engine.trace.listen([this](const engine::EventId& id) { lastEvent = id; });
};

TEST_F(Play, AllocatesNothingInTheBusiestFrames) {
  Frenzy frenzy{game, game.app};
  frenzy.renew();
  // Guards against an empty pass: without rings and a magnet the frames would not be busy.
  ASSERT_GT(game.app.scene()->field().collision.rings().size(), 5);
  ASSERT_TRUE(game.sees("fruit/item-magnet"));
  while (!frenzy.isSpent() && !HasFailure()) {
    frenzy.steer();
    expectThriftyFrame();
  }
}

TEST_F(Play, AllocatesNothingFromReadyToTheEndOfTheFruitBonus) {
  game.isRecording = false;
  gameplay::Scope& scope = game.app.scene()->scope;
  Bot bot{game, game.app.scene()->field()};
  bool isOver = false;
  const auto watching = scope.on<gameplay::EndFruitBonus>([&isOver] { isOver = true; });
  for (const shell::GameMode mode : shell::allOf<shell::GameMode>) {
    game.step();
    scope.mode = mode;
    scope.send(gameplay::RetryBtn{});
    // These steps are not measured, so restarting in the new mode may allocate.
    game.step(2);
    for (isOver = false; !isOver && !HasFailure();) {
      bot.act();
      expectThriftyFrame();
    }
  }
}

}  // namespace
}  // namespace zumbalo::test
