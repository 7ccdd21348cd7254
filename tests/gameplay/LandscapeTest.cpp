/*
 * Checks how the scenery moves, dims and cleans up after itself. Events go in through the scope,
 * the clock runs on by steps or waits, and the stage is then read back by picture name or by
 * looking for a dark rectangle of the screen's size. The last two tests build a single screen on a
 * bare rig instead of a whole Playground, so that nothing else can bring the dark.
 */
#include <gtest/gtest.h>

#include "gameplay/Playground.h"
#include "gameplay/StaticBackground.h"
#include "gameplay/effects/SpecialScreen.h"

namespace zumbalo::gameplay {
namespace {

using shell::SpawnKind;
using test::Playground;

constexpr Pause specialsFreeze{.skipMenu = true, .special = true};

/// How far the screen-sized rectangle has faded in.
double dimness(const test::Rig& rig) {
  // Takes the first shape with exactly the screen's bounds, so a stage without one counts as
  // undimmed, the same as one faded to 0.
  for (const engine::Thing& thing : rig.look()) {
    if (thing.kind == engine::Label::Kind::Shape && thing.bounds == rig.engine.screen.bounds()) return thing.alpha;
  }
  return 0;
}

TEST(LandscapeTest, ThePictureCoversEveryScreenAtBothEndsOfTheBranchAndInAShake) {
  for (const engine::Screen& screen : {test::narrowScreen, test::wideScreen, {2048, 1536}, {2340, 1080}}) {
    Playground game{screen};
    game.start();
    // The touches lie near either edge, and three seconds are enough to run to the end of the
    // branch on that side, where the parallax has shifted the picture furthest.
    for (const double side : {10.0, screen.content.width - 10}) {
      game.down({side, 100});
      game.wait(3s);
      game.scope.send(ShakeLandscape{});
      for (int frame = 0; frame < 8; ++frame, game.step()) {
        EXPECT_EQ(game.find("Images/bkgr-static.png").value().bounds.within(screen.bounds()), screen.bounds());
      }
    }
    EXPECT_EQ(game.background.group.position(), engine::Vec2{});
  }
}

TEST(LandscapeTest, ItDimsForAFrenzyAndASpecialButNotAfterTheGame) {
  Playground game;
  game.start();
  game.put(SpawnKind::Rainbow, Playground::inCrate);
  game.wait(600ms);
  EXPECT_EQ(dimness(game), 1);
  game.scope.send(EndFruitFrenzy{});
  game.wait(400ms);
  // The freeze follows the frenzy's end by 400 ms, so a late finish of the first fade would show
  // as a lost dark in the next check.
  game.scope.send(specialsFreeze);
  game.wait(400ms);
  EXPECT_EQ(dimness(game), 1) << "the frenzy's fade must not end the special's dark";
  game.scope.send(Resume{});
  EXPECT_EQ(dimness(game), 0);
  game.scope.send(GameOver{});
  game.put(SpawnKind::Rainbow, Playground::inCrate);
  game.wait(600ms);
  EXPECT_EQ(dimness(game), 0);
}

TEST(LandscapeTest, AGameLeftInTheFreezeOfASpecialTakesNoDarkToTheNext) {
  for (const bool isLeft : {true, false}) {
    Playground game;
    game.start();
    game.scope.send(specialsFreeze);
    // An ordinary pause on top of the special's leaves the dark in place. Exit and Reset must each
    // clear it at once, as no frame runs before the check.
    game.scope.send(Pause{});
    game.wait(1s);
    EXPECT_EQ(dimness(game), 1);
    isLeft ? game.scope.send(Exit{}) : game.scope.send(Reset{});
    EXPECT_EQ(dimness(game), 0);
  }
}

TEST(LandscapeTest, AGameThatIsLeftInItsFirstSecondStartsNoParallax) {
  Playground game;
  // Sent by hand because start() would wait 1100 ms, and the game has to be left before its first
  // second is over.
  game.scope.send(Init{});
  game.scope.send(Start{});
  game.scope.send(Exit{});
  game.player.group.x = 100;
  game.wait(2s);
  EXPECT_EQ(game.background.fogr.x, 0);
}

TEST(LandscapeTest, TheCrateSquashesAndStaysInFrontOfWhatFlies) {
  Playground game;
  game.start();
  game.put(SpawnKind::Fruit, Playground::inCrate);
  game.step(11);
  EXPECT_NEAR(game.goal.front.xScale, 1.1, 0.001);
  EXPECT_EQ(game.background.fogr.children().back(), &game.goal.front);
  game.step(11);
  EXPECT_EQ(game.goal.front.xScale, 1);
}

TEST(LandscapeTest, LeavesSparklesAndBlastsComeAndGo) {
  Playground game;
  game.start();
  // Counted before anything is thrown, so that the 20 s wait further down can show that the
  // effects took their pictures off the stage.
  const std::size_t atRest = game.look().size();
  game.put(SpawnKind::Golden, Playground::onBush);
  game.put(SpawnKind::Bomb, Playground::onBush);
  game.step();
  EXPECT_TRUE(game.sees("tiko/leaf"));
  EXPECT_TRUE(game.sees("effects/explosion0003"));
  game.step(11);
  EXPECT_EQ(game.count("polygon"), 3);

  Sparkle loose{game.context, game.background.fogr};
  loose.animIn({});
  EXPECT_EQ(game.count("polygon"), 4);
  loose.animOut({.x = 10});
  game.wait(20s);
  EXPECT_EQ(game.look().size(), atRest);

  game.goal.hide();
  EXPECT_EQ(game.look().size(), atRest - 2);
  game.background.hide();
  EXPECT_TRUE(game.look().empty());
}

TEST(LandscapeTest, TheStaticBackgroundDimsForTheTutorialAndASpecial) {
  test::Rig rig{test::wideScreen, {.firstPlay = true}};
  Scope scope{rig.context};
  StaticBackground background{rig.context, scope};
  const auto dimnessAfter = [&](const auto& event) {
    scope.send(event);
    rig.wait(500ms);
    return dimness(rig);
  };
  EXPECT_TRUE(rig.look().empty());
  EXPECT_EQ(dimnessAfter(Init{}), 1);
  EXPECT_TRUE(rig.sees("Images/background.png") && rig.sees("landscape/layer0-branch"));
  EXPECT_EQ(dimnessAfter(Finish{}), 0);
  // The ordinary pause comes first to show that it is the special flag that brings the dark.
  EXPECT_EQ(dimnessAfter(Pause{}), 0);
  EXPECT_EQ(dimnessAfter(specialsFreeze), 1);
  EXPECT_EQ(dimnessAfter(Resume{}), 0);
  background.hide();
  EXPECT_TRUE(rig.look().empty());
}

TEST(LandscapeTest, TheSpecialScreenFadesWithTheFreezeOfASpecialAlone) {
  test::Rig rig;
  Scope scope{rig.context};
  const SpecialScreen screen{rig.context, scope.group, scope};
  scope.send(Pause{});
  rig.wait(150ms);
  EXPECT_EQ(dimness(rig), 0);
  scope.send(specialsFreeze);
  rig.wait(150ms);
  EXPECT_EQ(dimness(rig), 1);
  scope.send(Resume{});
  rig.wait(150ms);
  EXPECT_FALSE(screen.group.isVisible);
}

}  // namespace
}  // namespace zumbalo::gameplay
