/*
 * Exercises scrolling lists and what sits in them: boxes that are tapped or shifted, rows borrowed
 * from a pool, and rows that sell a pack. Touches go in through the rig, and the results are read
 * from the content's x, the selection events and the pool's counts. Most waits are chosen to fall
 * just after an animation, or on either side of its end.
 */
#include <gtest/gtest.h>

#include "support/Rig.h"
#include "ui/HorizontalListItem.h"
#include "ui/ListItem.h"
#include "ui/ListItemBox.h"
#include "ui/ScrollView.h"

namespace zumbalo::ui {
namespace {

using engine::Vec2;

struct Box : ListItemBox {
  using ListItemBox::ListItemBox;
  engine::Rect art{group, {80, 80}};
};

struct Row : HorizontalListItem {
  using HorizontalListItem::HorizontalListItem;
  std::string_view name() const override { return nameTxt.text(); }
  engine::Text nameTxt{group, context.font("any", 12), "row"};
};

struct PackRow : ListItem {
  using ListItem::ListItem;
  void purchase() override { ++purchases; }
  int purchases = 0;
};

/// A list across the screen whose first box is in view, and whose content is long enough to scroll.
struct ListsTest : testing::Test {
  ListsTest() {
    list.show();
    box.uid = "seven";
    box.show(list.sv, {.x = 200, .y = 50});
  }

  // Taken afresh from the group each time, so it follows the box when the list scrolls or the box
  // shifts.
  Vec2 boxCentre() const { return box.group.localToContent({}); }

  test::Rig rig;
  ScrollView list{rig.context, rig.centre};
  engine::Rect farAway{list.sv.content, {10, 10}, {}, {.x = 2000, .y = 50}};
  Box box{rig.context, rig.context.app};
  std::vector<std::string> selected;
  engine::Subscription selections =
      rig.context.app.on<UserSelect>([this](auto& event) { selected.emplace_back(event.uid); });
};

TEST_F(ListsTest, ATapSelectsAndOnlyASidewaysDragOfMoreThanTenScrollsInstead) {
  struct Case {
    Vec2 travel;
    bool selects;
  };
  // Ten units sideways is still a tap and so is 35 downwards, but 11 sideways is a scroll.
  for (const Case& each : {Case{{0, 0}, true}, {{-10, 0}, true}, {{0, 35}, true}, {{-11, 0}, false}}) {
    selected.clear();
    const Vec2 from = boxCentre();
    rig.down(from);
    rig.move(from + each.travel);
    // The move that crosses the limit only hands the touch to the list; travel after it scrolls.
    // For -11 the finger goes on to -22, and the content ends at -11, not -22.
    rig.move(each.selects ? from + each.travel : from + each.travel * 2);
    EXPECT_EQ(list.sv.content.x, each.selects ? 0 : each.travel.x);
    rig.up(from + each.travel);
    EXPECT_EQ(selected, std::vector<std::string>(each.selects ? 1 : 0, "seven"));
  }
}

// Each gesture has only one end on the box: the first starts there and lifts elsewhere, the second
// starts elsewhere and lifts there. The extra 20 units sideways would be enough to scroll if the
// box had seen the touch begin.
TEST_F(ListsTest, AFingerThatCameDownElsewhereNeitherSelectsNorScrolls) {
  rig.down(boxCentre());
  rig.up({5, 5});
  rig.down({5, 5});
  rig.move(boxCentre());
  rig.move(boxCentre() + Vec2{-20, 0});
  rig.up(boxCentre());
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(list.sv.content.x, 0);
}

TEST_F(ListsTest, ABoxShiftsOnePlaceAndTakesNoTapOnTheWay) {
  box.leftShift();
  rig.tapAt(boxCentre());
  EXPECT_EQ(box.group.x, 200);
  EXPECT_TRUE(selected.empty());
  rig.wait(380ms);
  EXPECT_EQ(box.group.x, 105);
  rig.tapAt(boxCentre());
  EXPECT_EQ(selected.size(), 1);
}

TEST_F(ListsTest, AShiftedListScrollsBackOnlyAsFarAsItMust) {
  const double screenWidth = rig.context.globals.dW;
  struct Case {
    int total;
    double from;
    double to;
  };
  list.itemWidth = 80;
  list.itemPad = 20;
  // With two items left the content goes back to 0. With nine left, -50 is still a valid position
  // and stays, while -450 lies past the new end and is pulled back to the screen width less 965.
  for (const Case& each : {Case{3, -50, 0}, {10, -50, -50}, {10, -450, screenWidth - 965}}) {
    list.total = each.total;
    list.sv.content.x = each.from;
    list.leftShift();
    rig.wait(700ms);
    EXPECT_EQ(list.sv.content.x, each.to);
    EXPECT_EQ(list.total, each.total - 1);
  }

  // Hiding stops the scroll before it has moved, so x stays at -50. The second shift comes while
  // the list is hidden and is ignored: the total drops from 3 to 2 and no further.
  list.total = 3;
  list.sv.content.x = -50;
  list.leftShift();
  list.hide();
  list.leftShift();
  rig.wait(700ms);
  EXPECT_EQ(list.sv.content.x, -50);
  EXPECT_EQ(list.total, 2);
}

// Of three hides, the one before the first show is silent, and the repeated one at the end is
// still sent, which gives two.
TEST_F(ListsTest, EveryHideAfterTheFirstShowIsToldToTheRows) {
  ScrollView fresh{rig.context, rig.centre};
  fresh.hide();
  EXPECT_EQ(rig.heard("hide"), 0);
  fresh.show();
  fresh.hide();
  fresh.hide();
  EXPECT_EQ(rig.heard("hide"), 2);
}

TEST_F(ListsTest, RowsGoBackToTheirPoolWithTheListThatTheyAreInNow) {
  shell::Pool<Row> rows{0, rig.context};
  ScrollView other{rig.context, rig.centre, {.scrollType = ScrollType::Vertical}};
  other.show();
  rows.show(list.sv, engine::Pose{.x = 50, .y = 25});
  list.hide();
  EXPECT_EQ(rows.freeCount(), 1);

  // The pool hands out the same row again, as its size of 1 shows. Hiding the list that the row
  // was in before must now leave it alone.
  Row& row = rows.show(other.sv, engine::Pose{.x = 50, .y = 25});
  list.show();
  list.hide();
  EXPECT_EQ(rig.count("row"), 1);
  EXPECT_EQ(rows.size(), 1);

  // The row stays active while it animates out, and returns to the pool by itself between 450 and
  // 510 ms.
  row.animOut();
  rig.wait(450ms);
  EXPECT_TRUE(row.isActive);
  rig.wait(60ms);
  EXPECT_TRUE(row.isInPool());
  EXPECT_FALSE(rig.sees("row"));
}

TEST_F(ListsTest, APackRowBuysOnlyAtFullAlphaAndWithSoftBuy) {
  shell::PackRecord pack{.text = "Many", .protxt = "Cheap", .price = 7, .softBuy = true};
  PackRow row{rig.context, rig.centre, pack, {.icon = "buy-coin1", .text = "Unused"}};
  row.show({.alpha = 0.9});
  // A text that is missing gives an empty thing here, so the check fails on the distance instead
  // of throwing.
  EXPECT_NEAR(
      rig.find("Cheap").value_or(engine::Thing{}).bounds.top - rig.find("Many").value_or(engine::Thing{}).bounds.top,
      20, 0.01);
  ASSERT_TRUE(rig.tap("menus/btn-diamond"));
  EXPECT_EQ(row.purchases, 0);

  row.show();
  rig.tap("menus/btn-diamond");
  EXPECT_EQ(row.purchases, 1);

  // The row is not shown again after this change, so the refused tap proves that it looks at the
  // record itself when tapped.
  pack.softBuy = false;
  rig.tap("menus/btn-diamond");
  EXPECT_EQ(row.purchases, 1);
}

}  // namespace
}  // namespace zumbalo::ui
