/*
 * Checks steering, stun, special, face and the end of the game from the outside, by touches and
 * events. Touches enter the rig as numbered fingers; the run they cause is read from the player's
 * speed and position, and the face from the names of the pictures on the stage. Timings are
 * counted in frames of 1/60 s, so a change of a single frame in the player can fail a test.
 */
#include <gtest/gtest.h>

#include "gameplay/Playground.h"

namespace zumbalo::gameplay {
namespace {

using engine::Vec2;
using shell::SpawnKind;

constexpr Vec2 left{100, 200};
constexpr Vec2 right{400, 200};

struct PlayerTest : testing::Test, test::Playground {
  PlayerTest() { start(); }

  double speed() const { return player.pace().speed; }

  void swipe(Vec2 way) {
    down(left);
    up(left + way);
  }
};

TEST_F(PlayerTest, ReachesItsTopSpeedInElevenFramesAndStopsInTwentySeven) {
  down({284, 200});
  // The touch itself gives the first bit of speed, so the limit is reached after 1 + 10 frames.
  // Letting go counts in the same way: 1 + 26 = 27.
  step(9);
  EXPECT_EQ(speed(), -3.75) << "the centre line counts as left";
  step();
  EXPECT_EQ(speed(), -4);
  up(left);
  step(25);
  EXPECT_LT(speed(), 0);
  step();
  EXPECT_EQ(speed(), 0);
  EXPECT_EQ(player.group.y, 80) << "the hop has settled";
}

TEST_F(PlayerTest, StaysWithinItsBoundsAndTheLandscapeSlidesAgainstIt) {
  down(right);
  wait(2s);
  EXPECT_EQ(player.group.x, 115);
  EXPECT_DOUBLE_EQ(background.fogr.x, -11.5);
  up(right);
  down(left);
  // From 115 to -264 is 379, about 95 frames at 4 a frame, well within the 180 waited.
  wait(3s);
  EXPECT_EQ(player.group.x, -264);
}

TEST_F(PlayerTest, RunningShoesCountFromTheNextStartAndForOneGame) {
  const auto topSpeed = [this] {
    down(right);
    wait(1s);
    const double reached = speed();
    up(right);
    return reached;
  };
  buy(shell::Item::RunFast);
  EXPECT_EQ(topSpeed(), 4);
  start();
  // The effect is a percentage of the usual 4: 25 would give 4 + 1 = 5.
  EXPECT_DOUBLE_EQ(topSpeed(), 4 + context.data.effectOf(shell::Item::RunFast) * 0.04);
  scope.send(Reset{});
  start();
  EXPECT_EQ(topSpeed(), 4);
}

TEST_F(PlayerTest, TheLaterOfTwoFingersSteersAndAThirdDoesNot) {
  down(left, 1);
  down(right, 2);
  down(left, 3);
  step(20);
  EXPECT_EQ(speed(), 4);
  up(left, 3);
  up(right, 2);
  EXPECT_EQ(speed(), 0) << "it was going away from the finger that is left";
}

TEST_F(PlayerTest, EveryFingerIsReleasedWhereverAndWheneverItLifts) {
  engine::Rect button{engine.stage, {40, 40}, {}, {.x = 500, .y = 50}};
  button.onTouch(engine::swallowTouch);
  const std::array<std::function<void()>, 3> ways{
      [this] {
        down(left, 1);
        down(left, 2);
        up(left, 1);
        up(left, 2);
      },
      [this] {
        down(left);
        scope.send(Pause{});
        up(left);
        scope.send(Resume{});
      },
      [this] {
        down(left);
        up({500, 50});
      },
  };
  // Each way is run twice and followed by a new finger, because a touch that was never released
  // could keep the ape running or take the steering from finger 9.
  for (const auto& lift : ways) {
    lift();
    lift();
    wait(1s);
    EXPECT_EQ(speed(), 0);
    down(right, 9);
    EXPECT_GT(speed(), 0);
    up(right, 9);
  }
}

TEST_F(PlayerTest, ABombStunsFor860MsAndTheRunGoesOnAfterIt) {
  down(right);
  put(SpawnKind::Bomb, onBush);
  step();
  const Vec2 hitAt = player.group.position();
  // 860 ms are 51.6 frames: after 51 the ape still sits, and the 52nd sets it running. The finger
  // was never lifted, so no new touch is needed.
  step(51);
  EXPECT_EQ(player.group.position(), hitAt);
  EXPECT_TRUE(sees("tiko/body-sit"));
  EXPECT_EQ(count("tiko/eye-04"), 2);
  step();
  EXPECT_GT(player.group.x, hitAt.x);
  EXPECT_EQ(player.group.alpha, 1);
  EXPECT_TRUE(sees("tiko/body-run0010"));
}

TEST_F(PlayerTest, ASwipeMustGoUpByMoreThanFiftyWithASpecialInHand) {
  swipe({0, -100});
  scope.specials = 1;
  // In this order: just too short, too far sideways, and downwards. The 51 that follows shows that
  // the limit of 50 itself does not count.
  for (const Vec2 way : {Vec2{0, -50}, Vec2{80, -80}, Vec2{0, 100}}) swipe(way);
  EXPECT_EQ(heard("swipeup"), 0);
  swipe({0, -51});
  EXPECT_EQ(heard("swipeup"), 1);
}

TEST_F(PlayerTest, ASpecialTakes900MsBlocksAnotherAndLeavesTheApeWhole) {
  scope.specials = 2;
  swipe({0, -100});
  swipe({0, -100});
  EXPECT_EQ(heard("swipeup"), 1);
  step(30);
  EXPECT_EQ(count("tiko/hand-open"), 2);
  step(20);
  EXPECT_FALSE(player.isMoveEnabled());
  step();
  EXPECT_TRUE(player.isMoveEnabled());
  EXPECT_FALSE(sees("tiko/hand-open"));
  EXPECT_NEAR(find("tiko/mouth-01").value().bounds.centre().y, 160 + 80 - 20 + 15, 10);
}

TEST_F(PlayerTest, NeitherAStunNorASpecialOutlivesItsGame) {
  const auto pictureAfter = [this](bool isInterrupted) {
    if (isInterrupted) {
      scope.specials = 1;
      swipe({0, -100});
      put(SpawnKind::Bomb, onBush);
      step(35);
    }
    player.group.x = 0;
    step();
    scope.send(Reset{});
    // The same seed for both films makes the random draws equal, so a difference can only come
    // from the interrupted game. The events are sent by hand below because the wait in start()
    // would skip the opening frames, where leftovers would show.
    fakes.random.dice = engine::SeededRandom{5};
    scope.send(Init{});
    scope.send(Start{});
    std::vector<std::tuple<std::string, float, float, double>> film;
    for (int frame = 0; frame < 70; ++frame) {
      step();
      for (const auto& thing : look()) {
        film.emplace_back(thing.name, static_cast<float>(thing.bounds.left), static_cast<float>(thing.bounds.top),
                          thing.alpha);
      }
    }
    return film;
  };
  const auto undisturbed = pictureAfter(false);
  EXPECT_EQ(pictureAfter(true), undisturbed);
}

TEST_F(PlayerTest, TheEyesFollowTheNearestObject) {
  const auto gazeAt = [this](double x) {
    put(SpawnKind::Fruit, {x, 0}).freeze();
    wait(600ms);
    // A blink takes the open eye off the stage and sets the count back to 0, so the gaze is read
    // only after 20 open frames in a row.
    for (int frames = 0; frames < 20; frames = sees("tiko/eye-01") ? frames + 1 : 0) step();
    return find("tiko/eye-01")->bounds.centre().x - find("tiko/face-01")->bounds.centre().x - 9;
  };
  EXPECT_LT(gazeAt(-250), -4);
  EXPECT_GT(gazeAt(150), 4);
}

TEST_F(PlayerTest, TheWaitAfterABlinkIsDrawnAsTheEyesOpen) {
  scope.send(Reset{});
  fakes.random.script = {1, 2500};
  scope.send(Init{});
  scope.send(Start{});
  EXPECT_EQ(fakes.random.script.size(), 1) << "the eyes shut with one draw, the kind of blink";
  step(5);
  EXPECT_EQ(fakes.random.script.size(), 1);
  step(2);
  EXPECT_TRUE(fakes.random.script.empty());
  EXPECT_EQ(count("tiko/eye-01"), 2);
}

TEST_F(PlayerTest, TheFrenzyFaceComesAndGoesAlsoAfterTheGame) {
  scope.send(StartFruitFrenzy{objects.throwFruit({})});
  EXPECT_TRUE(sees("tiko/mouth-02"));
  scope.send(GameOver{});
  EXPECT_TRUE(sees("tiko/mouth-04"));
  scope.send(EndFruitFrenzy{});
  EXPECT_TRUE(sees("tiko/mouth-01"));
}

TEST_F(PlayerTest, AfterTheFallTapsMakeTheEmptyBushHop) {
  scope.send(GameOver{});
  tapAt(right);
  EXPECT_EQ(heard("shakelandscape"), 0);
  // The tap during the fall has no effect; hops are counted only once the bonus has begun, 77
  // frames on.
  step(75);
  EXPECT_EQ(heard("startFruitBonus"), 0);
  step(2);
  EXPECT_EQ(heard("startFruitBonus"), 1);
  tapAt(right);
  tapAt(right);
  wait(1s);
  EXPECT_EQ(heard("shakelandscape"), 2);
  EXPECT_EQ(player.group.position(), (Vec2{50, 80}));
}

}  // namespace
}  // namespace zumbalo::gameplay
