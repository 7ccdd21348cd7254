/*
 * Drives a horizontal scroll widget with fingers and checks where its content comes to rest. A
 * drag moves the content frame by frame, and lifting the finger starts a fling, a spring back or
 * nothing, which the tests then give time to play out. Content positions are zero at the start and
 * negative further on.
 */
#include <gtest/gtest.h>

#include "engine/ScrollWidget.h"
#include "support/Harness.h"

namespace zumbalo::engine {
namespace {

/// A window of 200 by 100 in the top left corner, onto 600 of content and 20 of padding.
struct ScrollWidgetTest : testing::Test {
  // The window's 200 less 600 of content and 20 of padding.
  static constexpr double farEnd = -420;

  /// Drags from `from` by `way` a frame, and leaves the finger down.
  Vec2 drag(Vec2 from, Vec2 way, int frames) {
    hands.down(from);
    for (int i = 0; i < frames; ++i) hands.move(from = from + way);
    return from;
  }

  test::Fakes machine;
  test::Harness hands{machine};
  ScrollWidget widget{hands.engine.stage,
                      hands.engine.clock,
                      hands.engine.touches,
                      {.size = {200, 100}, .scrollsHorizontally = true, .rightPadding = 20},
                      {.x = 100, .y = 50}};
  Rect row{widget.content, {600, 300}, {}, {.anchor = anchors::topLeft}};
};

TEST_F(ScrollWidgetTest, FollowsTheFingerAlongItsAxisAndStaysWhereARestingFingerLeavesIt) {
  const Vec2 end = drag({150, 90}, {-10, -5}, 8);
  EXPECT_EQ(widget.content.position(), (Vec2{-80, 0}));
  // The rest lets the speed of the drag die away; lifting the finger at once would start a fling.
  hands.wait(300ms);
  hands.up(end);
  hands.wait(1000ms);
  EXPECT_NEAR(widget.content.x, -80, 0.1);
}

TEST_F(ScrollWidgetTest, AFlingCoastsUnderFrictionUntilAFingerCatchesIt) {
  hands.up(drag({190, 50}, {-15, 0}, 8));
  hands.wait(2000ms);
  // The drag itself covers 120. The coast starts at 15 a frame and keeps 0.85 of its speed each
  // time, which sums to 15 / 0.15 = 100, so it ends near -220.
  EXPECT_NEAR(widget.content.x, -120 - 15 / (1 - 0.85), 2);

  hands.up(drag({190, 50}, {-15, 0}, 4));
  hands.down({100, 50});
  const double caught = widget.content.x;
  hands.wait(500ms);
  EXPECT_EQ(widget.content.x, caught);
}

TEST_F(ScrollWidgetTest, GivesWayPastBothEndsAndSpringsBack) {
  const Vec2 end = drag({10, 50}, {10, 0}, 10);
  // The finger went 100 past the end and the content follows by 40.
  EXPECT_NEAR(widget.content.x, 40, 0.1);
  hands.up(end);
  hands.wait(1000ms);
  EXPECT_EQ(widget.content.x, 0);

  // The drag ends at -300, still inside, so it is the fling that overshoots.
  hands.up(drag({190, 50}, {-60, 0}, 5));
  double furthest = 0;
  for (int i = 0; i < 90; ++i) {
    hands.step();
    furthest = std::min(furthest, widget.content.x);
  }
  EXPECT_LT(furthest, farEnd);
  EXPECT_EQ(widget.content.x, farEnd);
}

TEST_F(ScrollWidgetTest, OneLongMovePastAnEndMeetsTheSameResistance) {
  drag({10, 50}, {100, 0}, 1);
  // The same 100 in one move also gives 40, so the resistance goes by the distance, not by the
  // number of moves.
  EXPECT_NEAR(widget.content.x, 40, 0.1);
}

TEST_F(ScrollWidgetTest, TakesOneFingerOverFromARowAndIgnoresASecond) {
  int heardByRow = 0;
  row.onTouch([&](const Touch& touch) {
    ++heardByRow;
    if (touch.moved()) widget.takeFocus(touch);
    return true;
  });
  const Vec2 end = drag({150, 50}, {-20, 0}, 3);
  // The row hears the press and the first move, then loses the finger. The two moves left scroll 2
  // * 20.
  EXPECT_EQ(heardByRow, 2);
  EXPECT_EQ(widget.content.x, -40);

  hands.down({20, 20}, 1);
  hands.move({60, 20}, 1);
  hands.up({60, 20}, 1);
  // The first finger still scrolls when it is below the window, and the second has added nothing.
  hands.move({end.x - 10, 250});
  EXPECT_EQ(widget.content.x, -50);
}

TEST_F(ScrollWidgetTest, ComesBackInsideWhenASuspendLiftsTheFinger) {
  drag({10, 50}, {10, 0}, 10);
  hands.engine.notify(SystemEvent::Suspend);
  hands.wait(1000ms);
  EXPECT_EQ(widget.content.x, 0);
  // A new drag works only if the suspend made the widget forget the old finger.
  drag({150, 50}, {-10, 0}, 3);
  EXPECT_EQ(widget.content.x, -30);
}

}  // namespace
}  // namespace zumbalo::engine
