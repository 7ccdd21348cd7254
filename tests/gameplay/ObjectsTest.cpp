/*
 * Checks the flights: where objects start, how they bounce, what they are worth and which events
 * end them. Objects are put right where they will meet the bush, the crate or the ground, the
 * clock is stepped, and the events, the motion or the stage is read. The event list is shared and
 * keeps growing, so it has to be cleared, or taken with news(), before it is compared.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "gameplay/Playground.h"

namespace zumbalo::gameplay {
namespace {

using shell::GameMode;
using shell::SpawnKind;
using test::Playground;
using testing::ElementsAreArray;

struct ObjectsTest : testing::Test, Playground {
  ObjectsTest() { start(); }

  /// What has been sent since the last call, less the sounds and the announcements of new flights.
  std::vector<std::string_view> news() {
    // Takes the list away after filtering, so a second call in the same test sees only what was
    // sent in between.
    std::erase_if(events, [](auto name) { return name == "play" || name == "addCollision" || name == "onFruitSpawn"; });
    return std::exchange(events, {});
  }

  // Probes the bush with one fruit and one step, comparing the count of hits before and after. The
  // fruit then leaves the collisions, or it could still be flying during the next probe.
  bool bouncesAt(double x) {
    BounceObject& fruit = put(SpawnKind::Fruit, {x, 60});
    const int before = heard("hitsPlayer");
    step();
    scope.send(RemoveCollision{&fruit});
    return heard("hitsPlayer") > before;
  }
};

TEST_F(ObjectsTest, AFlightBeginsOffTheLeftEdgeAndALifeFloatsAtHalfThePace) {
  const BounceObject& fruit = objects.throwFruit({.xVelocity = 2});
  const BounceObject& life = objects.show(SpawnKind::Life, {{.xVelocity = 2, .bouncePower = 9}});
  step();
  // The fruit starts 120 left of the edge at -284 and moves from -404 to -402. The life moves by 1
  // and feels half the gravity, but leaves with the same -6 upwards; the bounce power of 9 asked
  // for gives way to 5.
  EXPECT_EQ(fruit.position(), (engine::Vec2{-284 - 120 + 2, -6 + 9.8 / 60}));
  EXPECT_EQ(life.position(), (engine::Vec2{-284 - 120 + 1, -6 + 9.8 / 120}));
  EXPECT_EQ(life.motion().bouncePower, 5);
}

TEST_F(ObjectsTest, EachKindEndsItsFlightWithItsOwnEvents) {
  struct Case {
    SpawnKind kind;
    engine::Vec2 place;
    std::vector<std::string_view> events;
  };
  // The order within a list counts: a magnet, for instance, has to be active before its catch is
  // announced.
  for (const Case& each : std::initializer_list<Case>{
           {SpawnKind::Fruit, inCrate, {"onObjectGoal"}},
           {SpawnKind::Fruit, belowScreen, {"dead"}},
           {SpawnKind::Bomb, onBush, {"hitsBomb"}},
           {SpawnKind::Bomb, inCrate, {"spawnTrack"}},
           {SpawnKind::Clock, belowScreen, {"spawnTrack"}},
           {SpawnKind::Magnet, inCrate, {"activeMagnet", "onObjectGoal"}},
           {SpawnKind::Golden, inCrate, {"onObjectGoal", "goldenFruitText"}},
           {SpawnKind::Rainbow, belowScreen, {"spawnTrack", "frenzyOff"}},
           {SpawnKind::Rainbow, inCrate, {"startFruitFrenzy"}},
       }) {
    SCOPED_TRACE(nameOf(each.kind));
    const BounceObject& object = put(each.kind, each.place);
    step();
    EXPECT_THAT(news(), ElementsAreArray(each.events));
    EXPECT_FALSE(object.isActive());
    EXPECT_TRUE(collision.objects().empty());
  }
}

TEST_F(ObjectsTest, APlainFruitIsOneOfThoseRevealedOrTheOneAskedFor) {
  const shell::GameConfig& rules = context.config().game;
  context.data.user.fruitsReveal = 3;
  std::set<int> worths;
  for (int i = 0; i < 60; ++i) {
    const BounceObject& fruit = objects.throwFruit({});
    worths.insert(fruit.points());
    EXPECT_EQ(fruit.fruit(), rules.fruitWorth(fruit.points()));
  }
  EXPECT_EQ(worths, (std::set{10, 20, 30}));
  EXPECT_EQ(objects.throwFruit({.fruit = shell::FruitKind::Coconut}).points(),
            rules.pointfruits[shell::FruitKind::Coconut]);
}

TEST_F(ObjectsTest, TheBushIsAsWideAsItsWindowAndABigOneLastsOneGame) {
  // Whole-number starts from -4 to 79 bounce, a window of 84. The big bush takes -14 to 99, which
  // is 10 more on the left and 20 more on the right.
  EXPECT_FALSE(bouncesAt(-5));
  EXPECT_TRUE(bouncesAt(-4));
  EXPECT_TRUE(bouncesAt(79));
  EXPECT_FALSE(bouncesAt(80));
  buy(shell::Item::BigBush);
  EXPECT_TRUE(bouncesAt(-14));
  EXPECT_TRUE(bouncesAt(99));
  EXPECT_FALSE(bouncesAt(100));
  scope.send(Reset{});
  start();
  EXPECT_FALSE(bouncesAt(99));
}

TEST_F(ObjectsTest, TheBushDoesNotBounceTheSameObjectAgainFor200MsOfPlay) {
  // The weak bounce and slow drift keep the fruit in the bush, so only the waiting time holds back
  // the second hit. At 60 frames a second 200 ms are 12 frames, and the paused second must not
  // count towards them.
  objects.throwFruit({.x = 20, .y = 60, .xVelocity = 0.1, .bouncePower = 0.5});
  step();
  scope.send(Pause{});
  wait(1s);
  scope.send(Resume{});
  step(11);
  EXPECT_EQ(heard("hitsPlayer"), 1);
  step();
  EXPECT_EQ(heard("hitsPlayer"), 2);
}

TEST_F(ObjectsTest, AChallengeBounceGoesByWhereItMeetsTheBush) {
  start(GameMode::Challenge);
  const BounceObject& above = put(SpawnKind::Fruit, {30, 60});
  const BounceObject& aside = put(SpawnKind::Fruit, {78, 61});
  step();
  EXPECT_NEAR(above.motion().velocity.x, 1.05, 1e-9);
  EXPECT_NEAR(above.motion().velocity.y, -6 + usualGravity, 1e-9);
  // The fruit above gets 3.5 * 0.3 = 1.05 sideways, and the one further out 0.6 more of the 3.5,
  // which makes 3.15.
  EXPECT_NEAR(aside.motion().velocity.x, 3.5 * (0.6 + 0.3), 1e-9);
}

TEST_F(ObjectsTest, ALuckyFruitBouncesOnceOnTheGroundAndIsThenAMiss) {
  objects.show(SpawnKind::Fruit, {.entry = {.x = -250, .xVelocity = 0.5}, .bounceTime = 1});
  ASSERT_TRUE(until("dead", 300));
  EXPECT_THAT(news(), testing::ElementsAre("lucky", "dead"));
}

TEST_F(ObjectsTest, WhatMeetsTheRightWallDropsIntoTheCrate) {
  const BounceObject& fruit = put(SpawnKind::Fruit, {280, -50});
  step();
  EXPECT_EQ(fruit.position().x, 264);
  EXPECT_TRUE(until("onObjectGoal", 200));
}

TEST_F(ObjectsTest, NothingThatIsInTheAirWhenAFrenzyBeginsCanBeMissed) {
  put(SpawnKind::Fruit, {-250, 0});
  put(SpawnKind::Bomb, {-250, 0});
  put(SpawnKind::Rainbow, inCrate);
  wait(3s);
  EXPECT_THAT(news(), testing::ElementsAre("startFruitFrenzy"));
}

TEST_F(ObjectsTest, ATossEndsAFreezeAndAimsAtTheCrate) {
  BounceObject& fruit = put(SpawnKind::Fruit, {0, -20});
  fruit.freeze();
  step(30);
  EXPECT_EQ(fruit.position().y, -20);
  scope.send(TossesAllUp{});
  EXPECT_EQ(fruit.motion().velocity, (engine::Vec2{2.05, -10}));
  EXPECT_TRUE(until("onObjectGoal", 200));
}

TEST_F(ObjectsTest, ACatchLetsOutFiveRingsAndAGoldenOneAStream) {
  const auto ringsFrom = [this](SpawnKind kind, engine::Millis time) {
    put(kind, inCrate);
    events.clear();
    wait(time);
    return heard("addCollision");
  };
  const double seconds = context.data.effectOf(shell::Upgrade::GoldenFruit).duration;
  EXPECT_EQ(ringsFrom(SpawnKind::Fruit, 1s), 5);
  // One ring comes at once and then one every seventh frame: 5 s would be 300 frames, 300 / 7 is
  // cut to 42, and 43 rings come out.
  EXPECT_EQ(ringsFrom(SpawnKind::Golden, 20s), 1 + static_cast<int>(seconds * 60 / 7));
  EXPECT_GT(heard("onCoinCollect"), 0);
  EXPECT_TRUE(collision.rings().empty());

  buy(shell::Item::LongerGolden);
  put(SpawnKind::Golden, inCrate);
  // Two golden fruit are caught together here, yet only one stream runs; the other catch adds five
  // rings, as a plain fruit does.
  EXPECT_EQ(ringsFrom(SpawnKind::Golden, 20s), 5 + 1 + static_cast<int>((seconds + 5) * 60 / 7));
  EXPECT_EQ(heard("goldenFruitText"), 1);
}

TEST_F(ObjectsTest, RingsGrowIntoViewFromTheCrateAndBounceOnceOnTheGround) {
  const auto ringWidths = [this] {
    std::vector<double> widths;
    for (const auto& thing : look()) {
      if (thing.name.starts_with("ring/")) widths.push_back(thing.bounds.width());
    }
    return widths;
  };
  put(SpawnKind::Fruit, inCrate);
  step();
  const double full = context.sprites.frame("ring/ring01")->size.width;
  for (int k = 0; k <= 6; ++k, step()) {
    EXPECT_THAT(ringWidths(), testing::Each(testing::DoubleNear(full * k / 6, 0.1))) << "frame " << k;
  }
  // Each() also accepts an empty list, so this makes sure that there were rings to measure.
  EXPECT_THAT(ringWidths(), testing::SizeIs(5));

  std::map<const Coin*, double> rises;
  for (int frame = 0; frame < 600 && !collision.rings().empty(); ++frame, step()) {
    for (const Coin* ring : collision.rings()) {
      if (ring->motion().bounceTime == 0 && !rises.contains(ring)) {
        // A ring has already had one frame of gravity when its bounce is noticed. Taking its
        // velocity from that gravity gives back the upward speed of the bounce itself.
        rises[ring] = usualGravity - ring->motion().velocity.y;
      }
    }
  }
  EXPECT_TRUE(collision.rings().empty()) << "no ring bounces a second time";
  EXPECT_THAT(rises, testing::Not(testing::IsEmpty()));
  for (const auto& [ring, rise] : rises) {
    EXPECT_GE(rise, 2.0);
    EXPECT_LE(rise, 4.0);
  }
}

TEST_F(ObjectsTest, TheMagnetPullsByDistanceAndRunsDownOnlyInPlay) {
  const shell::UpgradeEffect& effect = context.data.effectOf(shell::Upgrade::Magnet);
  const Magnet magnet{context, scope, player.group};
  EXPECT_EQ(magnet.pullAt({150, 80}).x, 0);
  put(SpawnKind::Magnet, inCrate);
  step();
  EXPECT_DOUBLE_EQ(magnet.pullAt({150, 80}).x, -1.5 * effect.power / 100);
  EXPECT_EQ(magnet.pullAt({300, 80}).x, 0);

  scope.send(Pause{});
  wait(60s);
  scope.send(Resume{});
  const std::int64_t resumed = engine.clock.frame();
  ASSERT_TRUE(until("magnetOutOfTimeSoon"));
  // Counted from the resume, so time lost in the pause would show. With 10 s the warning is due
  // after 420 frames and the end after 600; the tolerance covers durations whose 0.7 is no whole
  // number of frames.
  EXPECT_NEAR(engine.clock.frame() - resumed, 0.7 * 60 * effect.duration, 0.99);
  ASSERT_TRUE(until("deactiveMagnet"));
  EXPECT_EQ(engine.clock.frame() - resumed, 60 * effect.duration);
  EXPECT_EQ(magnet.pullAt({150, 80}).x, 0);
}

TEST_F(ObjectsTest, APauseHoldsAllThatFliesAndLeavingClearsIt) {
  put(SpawnKind::Golden, inCrate);
  put(SpawnKind::Golden, {-200, 0});
  put(SpawnKind::Rainbow, {-150, 0});
  put(SpawnKind::Bomb, onBush);
  step(30);
  scope.send(Pause{});
  wait(1s);  // The stun's flash runs out.
  const auto picture = [this] {
    std::vector<std::tuple<std::string, double, double, double>> all;
    for (const auto& thing : look()) all.emplace_back(thing.name, thing.bounds.left, thing.bounds.top, thing.alpha);
    return all;
  };
  const auto before = picture();
  events.clear();
  wait(5s);
  EXPECT_EQ(picture(), before);

  scope.send(Exit{});
  EXPECT_EQ(look().size(), 11) << "two bands, the picture, the branch and the crate";
  wait(20s);
  // Nothing but the exit in 20 s means that no timer of the ring stream, the flights or the stun
  // has outlived the game.
  EXPECT_THAT(events, testing::ElementsAre("exit"));
}

}  // namespace
}  // namespace zumbalo::gameplay
