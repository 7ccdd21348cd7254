#include <gtest/gtest.h>

#include "shell/Base.h"
#include "support/Rig.h"

namespace zumbalo::shell {
namespace {

struct BaseTest : testing::Test {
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
  EXPECT_EQ(pool.freeCount(), 2);
  EXPECT_NE(&pool.show(), &first);
  EXPECT_EQ(&pool.show(), &first);

  pool.show();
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
    rig.step(29);
    EXPECT_TRUE(base.isActive && !base.isTouchEnabled);
    rig.step();
    EXPECT_TRUE(base.isTouchEnabled && base.group.alpha == 1 && base.group.xScale == 1);
    (base.*out)({.onComplete = count});
    EXPECT_FALSE(base.isTouchEnabled);
    rig.step(30);
    EXPECT_FALSE(base.isActive || base.group.isVisible);
  }
  EXPECT_EQ(completions, 8);
  EXPECT_EQ(rig.heard("hide"), 4);
}

TEST_F(BaseTest, ANewAnimationReplacesTheOldAndAPauseHoldsIt) {
  base.xInit = 10;
  base.animScaleIn({.onComplete = count});
  base.animSlideOut({.to = {.x = 50}, .noHide = true});
  base.pause();
  rig.step(60);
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
  base.hide();
  EXPECT_EQ(base.group.parent(), &rig.engine.stage);
}

}  // namespace
}  // namespace zumbalo::shell
