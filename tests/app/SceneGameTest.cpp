/*
 * Runs whole games through the app's scene and checks how they start, pause, retry and end. The
 * tests drive the menus and swipes as a player would, then read the recorded event names and the
 * scene's `scope`. Since `events` gathers everything since the launch, a test clears it before the
 * part it wants to count. The last two tests cover the hand-over after a game, which saves the
 * scores before it shows popups, and the tutorial.
 */
#include <gmock/gmock.h>

#include "menus/Visit.h"
#include "shell/AnalyticsEvents.h"
#include "support/Bot.h"
#include "support/Rig.h"

// The life cycle of a game as the scene runs it, on the whole app.
namespace zumbalo::test {
namespace {

using testing::ElementsAre;

/// A game that has thrown its first object.
void startPlaying(Visit& game) {
  game.startGame();
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(game.until("onFruitSpawn"));
}

/// The phases that begin and end games, in the order in which they came.
std::vector<std::string_view> courseOf(const Harness& game) {
  std::vector<std::string_view> course;
  for (const std::string_view name : game.events) {
    if (std::ranges::count(std::array{"retryBtn", "reset", "exit", "init", "start", "quit"}, name) > 0) {
      course.push_back(name);
    }
  }
  return course;
}

TEST(SceneGame, ARetryStartsAFreshGameThatASuspendPausesAgain) {
  MenuMachine machine;
  Visit game{machine};
  startPlaying(game);
  game.pauseGame();
  game.events.clear();
  game.press("menus/btn-retry");
  // The second start is the HUD's own.
  EXPECT_THAT(courseOf(game), ElementsAre("retryBtn", "reset", "init", "start", "start"));
  EXPECT_TRUE(game.scope().isPlaying);
  EXPECT_FALSE(game.scope().isPaused);
  EXPECT_EQ(game.heard("pause"), 0);

  game.suspend();
  // Five steps are about 83 ms and two more make 117 ms, so the 100 ms end between the two checks.
  game.step(5);
  EXPECT_EQ(game.heard("pause"), 1);
  EXPECT_EQ(game.heard("showAd"), 0) << "the advertisement waits 100 ms";
  game.step(2);
  EXPECT_EQ(game.heard("showAd"), 1);
  game.suspend();
  game.wait(1s);
  EXPECT_EQ(game.heard("pause"), 1) << "a paused game is not paused again";
}

TEST(SceneGame, ASuspendPausesNeitherTheMenusNorTheFreezeOfASpecial) {
  MenuMachine machine;
  Visit game{machine};
  game.suspend();
  game.wait(1s);
  EXPECT_EQ(game.heard("pause"), 0);

  startPlaying(game);
  game.events.clear();
  game.down({100, 250});
  game.up({100, 150});
  game.wait(1s);
  EXPECT_EQ(game.heard("swipeup"), 1);
  EXPECT_EQ(game.heard("pause"), 1);
  // The pause heard here is not that of a paused game: no advertisement follows and `isPaused`
  // stays false.
  EXPECT_EQ(game.heard("showAd"), 0);
  EXPECT_FALSE(game.scope().isPaused);
}

TEST(SceneGame, ASpecialCutShortByTheMenuLeavesNothingFrozenForTheNextGame) {
  for (const auto* way : {"menus/btn-menu", "menus/btn-retry"}) {
    SCOPED_TRACE(way);
    MenuMachine machine;
    Visit game{machine};
    startPlaying(game);
    game.down({100, 250});
    game.up({100, 150});
    ASSERT_EQ(game.heard("swipeup"), 1);
    // Long enough for the special to begin, so that the pause menu cuts it off midway.
    game.wait(200ms);
    game.pauseGame();
    game.press(way);
    // The menu button leads to the title, where a new game has to be started; a retry is already
    // playing.
    if (game.sees("menus/btn-play")) startPlaying(game);
    game.events.clear();
    EXPECT_TRUE(game.until("dead", 20 * engine::stepsPerSecond)) << "what is thrown must fly";
    EXPECT_EQ(game.heard("tossesAllUp"), 0);
  }
}

TEST(SceneGame, TheHandOverSavesTheSumOfTheBestAndThenBringsOnePopupAtATime) {
  // There is no "timed" score, which then counts as 0: 300 + 40 + 0 makes the 340 expected below.
  MenuMachine machine{R"({"scores": {"puzzle": 300, "challenge": 40}})"_json};
  Visit game{machine};
  gameplay::Scope& scope = game.scope();
  std::vector<shell::AnalyticsParams> logged;
  const auto logging = game.app.context.app.on<shell::LogEvent>([&logged](auto& event) {
    if (event.msg == "Gameover") logged.push_back(event.params);
  });
  game.finishGame({});
  // Set after the game has finished but before the next step, which is where the hand-over begins;
  // nothing has been logged until then.
  scope.isLevelUp = scope.isBonusComplete = true;
  const std::int64_t over = game.engine.clock.frame();
  EXPECT_TRUE(logged.empty());

  game.step();
  ASSERT_EQ(logged.size(), 1);
  const shell::AnalyticsValue scores =
      std::map<std::string, std::int64_t>{{"all", 340}, {"challenge", 40}, {"puzzle", 300}, {"timed", 0}};
  EXPECT_EQ(logged[0].at("scores"), scores);
  EXPECT_EQ(logged[0].at("userLevel"), shell::AnalyticsValue{std::int64_t{1}});
  // A second rig on the same machine loads the record from its files, so this reads what was
  // written, not what the game has in memory.
  EXPECT_EQ(Rig(machine).context.data.user.scores[shell::ScoreKind::All], 340) << "it is saved";

  ASSERT_TRUE(game.until("levelUp"));
  EXPECT_EQ(game.engine.clock.frame() - over, 90);
  game.wait(3s);
  EXPECT_EQ(game.heard("bonusBarComplete"), 0) << "it waits until the level-up popup has closed";
  // Closing the first popup releases the second at once, without a step in between, and both flags
  // are then used up.
  game.press("menus/btn-quit");
  EXPECT_EQ(game.heard("bonusBarComplete"), 1);
  EXPECT_FALSE(scope.isLevelUp || scope.isBonusComplete);
}

TEST(SceneGame, NeitherTheTutorialNorTheGameAfterItPausesAtASuspend) {
  // A machine without a saved record, so the app opens with the tutorial.
  Fakes machine;
  Game game{machine};
  ASSERT_TRUE(game.until("onGameLoaded"));
  Bot bot{game, game.app.scene()->field()};
  ASSERT_TRUE(bot.play(Harness::longestWait, "endPhase1"));
  const auto suspend = [&game] {
    game.engine.notify(engine::SystemEvent::Suspend);
    game.wait(1s);
  };
  suspend();
  ASSERT_TRUE(bot.play(Harness::longestWait, "startSpawn"));
  suspend();
  EXPECT_EQ(game.heard("pause"), 0);
  EXPECT_FALSE(game.app.scene()->scope.isPlaying);
}

}  // namespace
}  // namespace zumbalo::test
