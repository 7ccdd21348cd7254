/*
 * Steps a Base through showing, hiding and animating, one frame at a time, and checks its state on
 * the frames around each end. The rig supplies the clock and the context; 30 of its steps make 500
 * ms. Completion callbacks go through a shared counter, so the tests can tell a finished animation
 * from one that was replaced.
 */
#include <gtest/gtest.h>

#include "shell/Base.h"
#include "support/Rig.h"

namespace zumbalo::shell {
namespace {

struct BaseTest : testing::Test {
  // Declared before base, which is built from it and is destroyed first.
  test::Rig rig;
  Base base{rig.context, rig.centre};
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(BaseTest, APoolHandsOutTheInstanceThatHasBeenFreeLongestAndHoldsEachOnce) {
  Pool<Base> pool{2, rig.context, rig.centre};
  Base& first = pool.show();
  first.hide();
  first.hide();
  // Hiding twice must not queue the instance twice, or two later users would share it.
  EXPECT_EQ(pool.freeCount(), 2);
  // The other instance has been free since the start, so it comes first, and the one just hidden
  // follows.
  EXPECT_NE(&pool.show(), &first);
  EXPECT_EQ(&pool.show(), &first);

  // Both instances are in use, so the pool grows to three.
  pool.show();
  // Each hide takes an instance out of use while the pool is still going through those in use.
  pool.forEachInUse(&Base::hide);
  EXPECT_EQ(pool.size(), 3);
  EXPECT_EQ(pool.freeCount(), 3);
}

TEST_F(BaseTest, EveryInAnimationTurnsTouchOnAtItsEndAndEveryOutAnimationHides) {
  using Anim = void (Base::*)(Animation);
  const std::pair<Anim, Anim> pairs[] = {{&Base::animFadeIn, &Base::animFadeOut},
                                         {&Base::animScaleIn, &Base::animScaleOut},
                                         {&Base::animSlideIn, &Base::animSlideOut},
                                         {&Base::animFadeIn, &Base::animFadeMoveOut}};
  for (const auto& [in, out] : pairs) {
    (base.*in)({.onComplete = count});
    // One frame short of the end the base is showing but must not yet take touches.
    rig.step(29);
    EXPECT_TRUE(base.isActive && !base.isTouchEnabled);
    rig.step();
    // Alpha and scale must be exactly 1 again, whatever the out animation of the pair before left
    // behind.
    EXPECT_TRUE(base.isTouchEnabled && base.group.alpha == 1 && base.group.xScale == 1);
    (base.*out)({.onComplete = count});
    // Touch goes off as soon as an out animation starts, not when it ends.
    EXPECT_FALSE(base.isTouchEnabled);
    rig.step(30);
    EXPECT_FALSE(base.isActive || base.group.isVisible);
  }
  EXPECT_EQ(completions, 8);
  EXPECT_EQ(rig.heard("hide"), 4);
}

TEST_F(BaseTest, EachAnimationHasItsOwnTimeAndEasing) {
  using Anim = void (Base::*)(Animation);
  const auto alpha = [this] { return base.group.alpha; };
  const auto scale = [this] { return base.group.xScale; };
  const auto x = [this] { return base.group.x; };
  // Halfway through 500 ms: linear 0.5, outQuad 0.75, inQuad 0.25, outBack and inBack 0.0877 beyond their ends.
  const struct {
    const char* name;
    Anim anim;
    Animation args;
    std::function<double()> measure;
    // The scales fit a range from 0.001 to 1, not from 0: 0.001 + 0.999 * 1.0877 = 1.08761.
    double halfway;
    int frames;  ///< Its usual length.
  } cases[] = {
      {"fade in", &Base::animFadeIn, {}, alpha, 0.5, 30},
      {"fade out", &Base::animFadeOut, {}, alpha, 0.5, 30},
      {"scale in", &Base::animScaleIn, {}, scale, 1.08761, 30},
      {"scale out", &Base::animScaleOut, {}, scale, 1.08761, 30},
      {"slide in", &Base::animSlideIn, {.to = {.x = 100}}, x, 75, 30},
      {"slide out", &Base::animSlideOut, {.to = {.x = 100}}, x, 75, 30},
      {"fade and move out", &Base::animFadeMoveOut, {.to = {.x = 100}}, x, 25, 15},
  };
  for (const auto& each : cases) {
    // An out animation leaves the base hidden, so each run starts by showing it again.
    base.show();
    Animation halfway = each.args;
    halfway.time = 500ms;
    (base.*each.anim)(halfway);
    rig.step(15);
    EXPECT_NEAR(each.measure(), each.halfway, 1e-5) << each.name;
    rig.step(15);

    base.show();
    // The second run leaves the time out, to find the animation's own length: no completion one
    // frame early, then exactly one.
    Animation usual = each.args;
    usual.onComplete = count;
    (base.*each.anim)(usual);
    rig.step(each.frames - 1);
    EXPECT_EQ(completions, 0) << each.name;
    rig.step();
    // The exchange also sets the count back to 0 for the next case.
    EXPECT_EQ(std::exchange(completions, 0), 1) << each.name;
  }
}

TEST_F(BaseTest, ANewAnimationReplacesTheOldAndAPauseHoldsIt) {
  base.xInit = 10;
  base.animScaleIn({.onComplete = count});
  // This takes the place of the scaling, whose completion must then never be called; noHide keeps
  // the base active at the end.
  base.animSlideOut({.to = {.x = 50}, .noHide = true});
  base.pause();
  rig.step(60);
  // Sixty frames are twice the slide's length, yet x is still at xInit.
  EXPECT_EQ(base.group.x, 10);
  base.resume();
  rig.step(30);
  EXPECT_EQ(base.group.x, 50);
  EXPECT_TRUE(base.isActive && !base.isTouchEnabled);
  EXPECT_EQ(completions, 0);
}

TEST_F(BaseTest, AGroupLentToAnotherParentEndsOnTheStage) {
  engine::Group menu{rig.centre};
  base.showIn(menu);
  EXPECT_EQ(base.group.parent(), &menu);
  // menu is destroyed before base, so a hidden group must not stay inside it.
  base.hide();
  EXPECT_EQ(base.group.parent(), &rig.engine.stage);
}

}  // namespace
}  // namespace zumbalo::shell
