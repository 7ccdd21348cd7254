/*
 * Plays complete games on fake devices with seeded dice, steered by a bot or by nobody, and judges
 * them mainly by the events they emit. A session seeds the machine, starts a game in the wanted
 * mode and clears the events, so a test sees only what follows the start. The last test does
 * without a session, because it begins with a first launch and its tutorial.
 */
#include <gmock/gmock.h>

#include "app/SceneGame.h"
#include "support/Bot.h"
#include "support/Game.h"

namespace zumbalo::gameplay {
namespace {

using shell::GameMode;

constexpr int tenMinutes = 10 * 60 * engine::stepsPerSecond;

/// The whole app on a machine of its own, with a game begun and a bot to play it.
struct Session {
  // The dice have to be seeded before the game is built on the machine. Calling seeded here works
  // because machine is declared above game and so exists already.
  Session(GameMode mode, std::uint64_t seed) : game(seeded(seed), {.loadScene = shell::LoadScene::Game}) {
    game.app.scene()->scope.send(ToggleMode{mode});
    EXPECT_TRUE(game.until("start"));
    game.events.clear();
  }

  test::Fakes& seeded(std::uint64_t seed) {
    machine.random.dice = engine::SeededRandom{seed};
    return machine;
  }

  test::Bot bot() { return {game, game.app.scene()->field()}; }

  test::Fakes machine;
  test::Game game;
};

struct WholeGameTest : testing::TestWithParam<GameMode> {};

TEST_P(WholeGameTest, RunsFromReadyThroughTheFruitBonusToTheMenu) {
  Session session{GetParam(), 1};
  test::Game& game = session.game;
  game.wait(1s);
  EXPECT_TRUE(game.sees("hud/ready"));
  ASSERT_TRUE(session.bot().play(tenMinutes));

  const std::vector<std::string_view> course{"startSpawn",      "gameOver",      "allFruitCoinOff",
                                             "startFruitBonus", "endFruitBonus", "showGameOverMenu"};
  std::vector<std::string_view> milestones = game.events;
  // Repeated names stay in, so the comparison fails on a milestone that comes twice as well as on
  // one that is absent or out of order.
  std::erase_if(milestones, [&course](auto name) { return std::ranges::count(course, name) == 0; });
  EXPECT_EQ(milestones, course);
  EXPECT_GT(game.heard("onObjectGoal"), 10);
  EXPECT_GT(game.user().scores[GetParam()].value(), 0);
  EXPECT_EQ(game.user().softCurrency.value(), game.heard("onCoinCollect"));
}

TEST_P(WholeGameTest, EndsByItselfWhenNobodyPlays) {
  Session session{GetParam(), 2};
  EXPECT_TRUE(session.game.until("showGameOverMenu", tenMinutes));
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeGameTest, testing::ValuesIn(shell::allOf<GameMode>),
                         [](const auto& mode) { return std::string{nameOf(mode.param)}; });

TEST(WholeGame, TheSameSeedAndTouchesGiveTheSameTrace) {
  const auto traceOf = [](std::uint64_t seed) {
    Session session{GameMode::Challenge, seed};
    std::vector<std::tuple<std::int64_t, std::string_view, double>> trace;
    const Field field = session.game.app.scene()->field();
    const auto tracing = session.game.engine.trace.listen([&](const engine::EventId& id) {
      // The frame and the player's x make the trace sensitive to timing and steering, not just to
      // the order of events.
      trace.emplace_back(session.game.engine.clock.frame(), id.phase.empty() ? id.name : id.phase,
                         field.player.group.x);
    });
    session.bot().play(tenMinutes);
    return trace;
  };
  const auto first = traceOf(7);
  EXPECT_TRUE(traceOf(7) == first);
  // Without this, the check above would also pass if the seed had no effect.
  EXPECT_FALSE(traceOf(8) == first);
}

TEST(WholeGame, TheBotFindsItsWayThroughAFirstLaunch) {
  test::Fakes machine;
  test::Game game{machine};
  ASSERT_TRUE(game.until("onGameLoaded"));
  ASSERT_TRUE(test::Bot(game, game.app.scene()->field()).play(tenMinutes));
  EXPECT_THAT(game.events, testing::IsSupersetOf({"endPhase1", "swipeup", "finish", "startSpawn", "gameOver"}));
}

}  // namespace
}  // namespace zumbalo::gameplay
