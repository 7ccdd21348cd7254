/*
 * Drives buttons with simulated taps above a large rectangle that counts the touches that get past
 * them. Comparing presses with passed touches tells a button that let a touch through from one
 * that took it. The cases run through animation, hiding, handlers and hit areas.
 */
#include <gtest/gtest.h>

#include "support/Rig.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/ButtonRect.h"
#include "ui/widgets/CloseButtonCircle.h"

namespace zumbalo::ui {
namespace {

struct Buttons : testing::Test, test::Rig {
  Buttons() {
    behind.onTouch([this](const engine::Touch& touch) {
      // Counts only the beginning of a touch, so that a tap, which also ends, adds one and not
      // two.
      passedCount += touch.began() ? 1 : 0;
      return true;
    });
    button.onPress([this] { ++pressCount; });
  }

  static constexpr engine::Vec2 home{100, 80};
  int pressCount = 0;
  int passedCount = 0;
  engine::Rect behind{engine.stage, {2000, 2000}};
  ButtonRect button{context, engine.stage, {.text = "Go"}, home};
};

// The pop-in runs from 100 to 300 ms. The first tap comes before it and the second about halfway
// through, so both pass; after another 100 ms the button takes the third. The tap during the
// zoom-out passes too, which makes three.
TEST_F(Buttons, TakeTouchesOnlyBetweenTheirAnimations) {
  tapAt(home);
  button.animPopIn({.time = 200ms, .delay = 100ms});
  wait(100ms);
  EXPECT_NEAR(button.group.xScale, engine::tinyScale, 1e-6);
  wait(100ms);
  tapAt(home);
  EXPECT_EQ(passedCount, 2);

  wait(100ms);
  tapAt(home);
  EXPECT_EQ(pressCount, 1);
  EXPECT_EQ(passedCount, 2);

  button.animZoomOut();
  tapAt(home);
  EXPECT_EQ(pressCount, 1);
  EXPECT_EQ(passedCount, 3);
  wait(500ms);
  EXPECT_FALSE(button.isActive);
  EXPECT_FALSE(sees("Go"));
}

TEST_F(Buttons, OneOnBaseClaimsATouchOnlyThroughItsHandler) {
  BaseButton claiming{context, engine.stage, home, engine::swallowTouch};
  BaseButton plain{context, engine.stage, home};
  const engine::Rect claimingArt{claiming.group, {20, 20}};
  const engine::Rect plainArt{plain.group, {20, 20}};
  plain.show();
  tapAt(home);
  EXPECT_EQ(passedCount, 1);
  claiming.show();
  tapAt(home);
  EXPECT_EQ(passedCount, 1);
}

TEST_F(Buttons, AnInterruptedAnimationNeverFinishes) {
  button.show();
  button.animZoomOut();
  wait(400ms);
  button.animPopIn();
  wait(1s);
  EXPECT_TRUE(sees("Go"));
  EXPECT_TRUE(button.isTouchEnabled);

  button.animPopIn();
  button.hide();
  wait(1s);
  EXPECT_FALSE(button.isTouchEnabled);

  // With the rectangle moved to the front first, finding the button last in the list shows that
  // show() raises it. The full 120 by 55 bounds show that the cut-short pop-in left no scale
  // behind.
  behind.toFront();
  button.show();
  EXPECT_EQ(look().back().name, "Go");
  EXPECT_EQ(button.group.contentBounds(), engine::Bounds::centred({120, 55}).movedBy(home));
}

TEST_F(Buttons, OneThatActsOnLiftingNeedsTheFingerStillOnIt) {
  button.onPress([this] { ++pressCount; }, engine::TouchPhase::Ended);
  button.show();
  down(home);
  up({400, 300});
  EXPECT_EQ(pressCount, 0);
  tapAt(home);
  EXPECT_EQ(pressCount, 1);
}

TEST_F(Buttons, ALongLabelStaysInsideAndTheCloseButtonReachesBeyondItsDisc) {
  const ButtonRect wordy{context, engine.stage, {.text = "A label that is far too long"}};
  EXPECT_LT(wordy.txt.contentBounds().width(), wordy.bkgr.width());

  CloseButtonCircle close{context, engine.stage, {300, 200}};
  close.onPress([this] { ++pressCount; });
  close.show();
  // A tap 22 units from the centre hits and one 26 units away misses, so the two give one press.
  tapAt({322, 200});
  tapAt({326, 200});
  EXPECT_EQ(pressCount, 1);
}

}  // namespace
}  // namespace zumbalo::ui
