/*
 * Runs an overlay panel through its ways of opening and closing, mostly in loops over tables of
 * member functions, so that each rule is tested on every pairing it concerns. A press counter on a
 * control inside the panel tells whether it acts, and completion callbacks tell whether an
 * animation ran to its end or was dropped.
 */
#include <array>

#include <gtest/gtest.h>

#include "support/Rig.h"
#include "ui/MenuOvly.h"

namespace zumbalo::ui {
namespace {

using Animate = void (MenuOvly::*)(Transition);
constexpr std::array<Animate, 3> openings{&MenuOvly::animPopIn, &MenuOvly::animZoomIn, &MenuOvly::animSclIn};
constexpr std::array<Animate, 3> closings{&MenuOvly::animFadeOut, &MenuOvly::animZoomOut, &MenuOvly::animSclOut};

struct Panel : MenuOvly {
  Panel(shell::Context& services, engine::Group& disp) : MenuOvly(services, disp, 14) {
    onPress(control, [this] { ++pressCount; });
  }

  engine::Rect control{group, {100, 100}};
  int pressCount = 0;
};

struct Overlay : testing::Test, test::Rig {
  void expectOpen() const {
    EXPECT_TRUE(panel.isActive && panel.group.isVisible && panel.screen.isVisible);
    EXPECT_DOUBLE_EQ(panel.group.xScale, 1);
    EXPECT_DOUBLE_EQ(panel.group.alpha, 1);
    // The panel was built with a y of 14, so an animation that moves it has to bring it back
    // there.
    EXPECT_DOUBLE_EQ(panel.group.y, 14);
  }

  Panel panel{context, centre};
};

TEST_F(Overlay, SwallowsEveryTouchAndActsOnlyWhileFullyOpen) {
  int passedCount = 0;
  engine::Rect sibling{centre, {2000, 2000}};
  // This counts every phase of a touch, which is why the last check below puts a finger down
  // without lifting it: a full tap would add two.
  sibling.onTouch([&passedCount](auto&) { return ++passedCount > 0; });
  const engine::Vec2 middle = centre.position();

  panel.animPopIn();
  tapAt(middle);
  EXPECT_EQ(panel.pressCount, 0);
  wait(170ms);
  tapAt(middle);
  // This tap is far from the control and must still be swallowed, as the overlay covers the whole
  // screen.
  tapAt({5, 5});
  panel.animFadeOut();
  tapAt(middle);
  EXPECT_EQ(panel.pressCount, 1);
  EXPECT_EQ(passedCount, 0);

  wait(120ms);
  down(middle);
  EXPECT_EQ(passedCount, 1);
}

TEST_F(Overlay, EveryClosingHidesBeforeItReports) {
  for (const Animate close : closings) {
    int doneCount = 0;
    panel.animPopIn();
    wait(170ms);
    (panel.*close)({.onComplete = [&] {
      ++doneCount;
      EXPECT_FALSE(panel.isActive);
      EXPECT_TRUE(look().empty());
    }});
    wait(170ms);
    EXPECT_EQ(doneCount, 1);
    EXPECT_DOUBLE_EQ(panel.screen.alpha, 0);
    // The zoom leaves touch enabled after closing, while the fade and the scaling turn it off.
    EXPECT_EQ(panel.isTouchEnabled, close == &MenuOvly::animZoomOut);
  }
}

TEST_F(Overlay, OpeningOrShowingCancelsAClosing) {
  for (const Animate close : closings) {
    // Starts from a panel that is fully shown and stops 60 ms into the closing. Its callback fails
    // the test, so whatever follows must cancel the closing and not merely outlast it.
    const auto beginToClose = [&] {
      panel.showBehindSiblings();
      (panel.*close)({.onComplete = [] { ADD_FAILURE() << "the closing went on"; }});
      wait(60ms);
    };
    for (const Animate open : openings) {
      beginToClose();
      (panel.*open)({});
      wait(1s);
      expectOpen();
      EXPECT_TRUE(panel.isTouchEnabled);
      EXPECT_DOUBLE_EQ(panel.screen.alpha, 1);
    }
    beginToClose();
    panel.show();
    wait(1s);
    expectOpen();
  }
}

TEST_F(Overlay, HidingDropsAPendingPopIn) {
  panel.animPopIn({.delay = 100ms, .onComplete = [] { ADD_FAILURE() << "the pop-in went on"; }});
  panel.hide();
  wait(1s);
  EXPECT_TRUE(look().empty());
  EXPECT_FALSE(panel.isTouchEnabled);
}

TEST_F(Overlay, ASkippedDimScreenIsThereAtOnceButForAZoom) {
  for (const Animate open : openings) {
    (panel.*open)({.skipScr = true});
    // The panel is not closed between rounds. The zoom comes second, so its 0 shows that it resets
    // the alpha of 1 that the pop-in left.
    step(2);
    EXPECT_DOUBLE_EQ(panel.screen.alpha, open == &MenuOvly::animZoomIn ? 0 : 1);
  }
}

}  // namespace
}  // namespace zumbalo::ui
