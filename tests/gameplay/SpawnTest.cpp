/*
 * Checks what is thrown and when: the groups by level, the lottery, the frenzy and the bonus at
 * the end. The fixture swaps the config for one with two small groups and lottery shares of 0,
 * records the speed of each object thrown and counts the frames between events. The speeds serve
 * as labels that tell which entry was thrown.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "gameplay/Playground.h"

namespace zumbalo::gameplay {
namespace {

using nlohmann::json;
using shell::GameMode;
using shell::SpawnKind;
using testing::ElementsAre;

/// Every share of the lottery is 0, and a frenzy lasts 15 s.
struct SpawnTest : testing::Test, test::Playground {
  // The first group throws speed 1 and has two turns, the second throws 2 and 3 and has one. The
  // members below are set up before this body runs, so the config loaded there can be edited here;
  // the game starts last, on the edited one.
  SpawnTest() {
    for (json& upgrade : config["shop"]["upgrades"]) {
      if (upgrade.contains("percent")) upgrade["percent"][0] = 0;
    }
    config["shop"]["upgrades"]["frenzy"]["duration"][0] = 15;
    config["game"]["bomb"]["percent"] = config["game"]["magnet"]["percent"] = 0;
    config["game"]["spawnData"]["groups"] = json::parse(R"([
      [{"delay": 500, "xVelocity": 0.1}],
      [{"delay": 100, "xVelocity": 0.2}, {"delay": 1000, "xVelocity": 0.3}]])");
    config["game"]["spawnformula"] = json::parse(R"([
      {"startindex": 1, "endindex": 1, "turn": 2}, {"startindex": 2, "endindex": 2, "turn": 1}])");
    EXPECT_TRUE(context.data.replaceServer(config));
    start();
  }

  /// How many frames it takes until the event is sent.
  std::int64_t framesTo(std::string_view name) {
    const std::int64_t from = engine.clock.frame();
    EXPECT_TRUE(until(name, 3000)) << name;
    return engine.clock.frame() - from;
  }

  void beginFrenzy() {
    scope.send(StartSpawn{});
    put(SpawnKind::Rainbow, inCrate);
    step();
    speeds.clear();
  }

  json config = context.fileIO.load(context.data.configName(), true).value();
  std::vector<long> speeds;  ///< Of all that was thrown, in tenths.
  engine::Subscription watching = scope.on<FruitSpawn>(
      [this](auto& event) { speeds.push_back(std::lround(event.target.motion().velocity.x * 10)); });
};

TEST_F(SpawnTest, AGroupFollowsWhenTheLastIsPlayedOutAndALevelAfterItsTurns) {
  scope.send(StartSpawn{});
  // Delays turn into frames at 60 a second: 500 ms are 30, 100 ms are 6 and 1000 ms are 60. Both
  // fruit of the second group must be gone before the next group begins, hence the two waits for a
  // miss.
  EXPECT_EQ(framesTo("onFruitSpawn"), 30);
  framesTo("dead");
  EXPECT_EQ(framesTo("onFruitSpawn"), 30);
  framesTo("dead");
  EXPECT_EQ(framesTo("onFruitSpawn"), 6);
  EXPECT_EQ(framesTo("onFruitSpawn"), 60);
  framesTo("dead");
  framesTo("dead");
  EXPECT_EQ(framesTo("onFruitSpawn"), 6);
  EXPECT_THAT(speeds, ElementsAre(1, 1, 2, 3, 2));
}

TEST_F(SpawnTest, TheLotteryWalksItsSharesInOrder) {
  for (json& upgrade : config["shop"]["upgrades"]) {
    if (upgrade.contains("percent")) upgrade["percent"][0] = 10;
  }
  config["game"]["bomb"]["percent"] = config["game"]["magnet"]["percent"] = 10;
  config["shop"]["items"]["golden"]["effect"] = 5;
  ASSERT_TRUE(context.data.replaceServer(config));
  Lottery lottery{context, scope};
  const auto draw = [&](int number, GameMode mode = GameMode::Puzzle) {
    fakes.random.script = {number};
    const Lottery::Prize prize = lottery.getLuckyItem(mode);
    return prize.isLucky ? "lucky" : nameOf(prize.kind);
  };
  std::vector<std::string_view> kinds;
  // With 10 for each share, life ends at 10, bomb at 20, golden at 30, rainbow at 40, special at
  // 50, lucky at 60 and magnet at 70, and the rest is fruit. The item's 5 moves the end of golden
  // to 35.
  for (const int number : {10, 11, 30, 31, 50, 60, 70, 71}) kinds.push_back(draw(number));
  EXPECT_THAT(kinds, ElementsAre("life", "bomb", "golden", "rainbow", "special", "lucky", "magnet", "fruit"));
  EXPECT_EQ(draw(10, GameMode::Timed), "clock");
  buy(shell::Item::MoreGolden);
  EXPECT_EQ(draw(35), "golden");
  scope.send(CancelBuyItem{.item = shell::Item::MoreGolden});
  EXPECT_EQ(draw(35), "rainbow");
}

TEST_F(SpawnTest, AFrenzyRainsFiveFruitASecondAndThenHandsBackToTheGroups) {
  beginFrenzy();
  // 15 s are 900 frames and one more, then 240 pass before the end is announced. Five a second
  // make 15 * 5 = 75 fruit.
  EXPECT_EQ(framesTo("endFruitFrenzy"), 901 + 240);
  ASSERT_EQ(speeds.size(), 75);
  EXPECT_THAT(std::vector(speeds.begin() + 14, speeds.begin() + 22), ElementsAre(60, 62, 55, 48, 41, 34, 27, 34));
  EXPECT_EQ(speeds.front(), 32);
  EXPECT_EQ(heard("dead"), 0);
  EXPECT_EQ(framesTo("onFruitSpawn"), 60 + 30);

  buy(shell::Item::LongerFrenzy);
  beginFrenzy();
  EXPECT_EQ(framesTo("endFruitFrenzy"), 1201 + 240) << "the item's 5 s more";
  EXPECT_EQ(speeds.size(), 100);
}

TEST_F(SpawnTest, ASecondRainbowChangesNothingAndGameOverEndsAFrenzyOnce) {
  beginFrenzy();
  step(6);
  put(SpawnKind::Rainbow, inCrate);
  speeds.clear();
  step(7);
  // A frenzy begun anew would open with 32; the 34 shows that the running one went on.
  EXPECT_THAT(speeds, ElementsAre(34));
  scope.send(GameOver{});
  EXPECT_EQ(heard("endFruitFrenzy"), 1);
  scope.send(Reset{});
  wait(30s);
  EXPECT_EQ(heard("endFruitFrenzy"), 1);
  EXPECT_THAT(speeds, ElementsAre(34));
}

TEST_F(SpawnTest, TheFruitBonusWaitsForAnEmptyAirAndGrowsWithTheLevel) {
  context.data.user.level = 5;
  put(SpawnKind::Golden, inCrate);
  scope.send(GameOver{});
  EXPECT_GT(framesTo("allFruitCoinOff"), 200) << "the ring stream holds it up";
  speeds.clear();
  EXPECT_EQ(framesTo("startFruitBonus"), 1);
  framesTo("endFruitBonus");
  EXPECT_EQ(speeds.size(), 23);
  framesTo("showGameOverMenu");
  wait(5s);
  for (const auto* once : {"allFruitCoinOff", "startFruitBonus", "endFruitBonus", "showGameOverMenu"}) {
    EXPECT_EQ(heard(once), 1) << once;
  }
  EXPECT_EQ(heard("dead"), 0);
}

TEST_F(SpawnTest, TheEndOfAGameStandsStillInAPauseAndDiesWithARetry) {
  const auto isEndStep = [](auto name) {
    return name == "onFruitSpawn" || name == "endFruitBonus" || name == "showGameOverMenu";
  };
  for (const bool isRetried : {false, true}) {
    bool hasEnded = false;
    // Cuts the ending short a little later in each round, after 20, 45, 70 frames and so on, until
    // the menu comes before the cut. The same seed each time keeps the endings alike.
    for (int frames = 20; !hasEnded; frames += 25) {
      SCOPED_TRACE(frames);
      fakes.random.dice = engine::SeededRandom{3};
      scope.send(GameOver{});
      hasEnded = until("showGameOverMenu", frames);
      scope.send(Pause{});
      if (isRetried) {
        scope.send(Reset{});
        scope.send(Init{});
        scope.send(Start{});
      }
      events.clear();
      wait(1500ms);
      EXPECT_TRUE(std::ranges::none_of(events, isEndStep));
      // The bonus starts 77 frames after the end of the game, so after cuts at 20, 45 and 70 it
      // comes during the pause; by 95 it has already been sent and cleared from the list.
      EXPECT_EQ(heard("startFruitBonus"), !isRetried && frames < 78 ? 1 : 0) << "the fall goes on in a pause";
      if (!isRetried && !hasEnded) {
        scope.send(Resume{});
        EXPECT_TRUE(until("showGameOverMenu", 1000));
      }
      scope.send(Reset{});
      start();
    }
  }
}

}  // namespace
}  // namespace zumbalo::gameplay
