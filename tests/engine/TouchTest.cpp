/*
 * Checks whom a touch reaches, in what order, and how it ends. Handlers write their names into one
 * string and return whether they claim the touch; a listener for unclaimed touches writes
 * "screen", so that word at the end means that nobody took it. The later tests cover handlers that
 * destroy nodes, fingers lifted by a suspend, and alerts that keep touches from the scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/Shape.h"
#include "support/Harness.h"

namespace zumbalo::engine {
namespace {

constexpr Vec2 spot{100, 100};
constexpr Setup onSpot{.x = spot.x, .y = spot.y};

struct TouchTest : testing::Test {
  TouchHandler note(std::string name, bool claims) {
    return [this, name = std::move(name), claims](const Touch&) {
      heard += name + " ";
      return claims;
    };
  }
  // Returns what was heard on the way down. The release is sent too, so that no finger stays down,
  // but its names are cleared away with the rest.
  std::string press(Vec2 position = spot) {
    harness.down(position);
    std::string onWayDown = heard;
    harness.up(position);
    heard.clear();
    return onWayDown;
  }

  test::Fakes fakes;
  test::Harness harness{fakes};
  Engine& engine = harness.engine;
  std::string heard;
  // Declared last and so destroyed first, while the engine and the string that its handler writes
  // to still exist.
  Subscription screenWide = engine.touches.unclaimed.listen(note("screen", false));
};

TEST_F(TouchTest, ATouchGoesFrontToBackAndUpThroughEachGroupOnceUntilItIsClaimed) {
  Rect back{engine.stage, {50, 50}, {}, onSpot};
  Group group{engine.stage, onSpot};
  const Rect plain{group, {50, 50}};
  Rect front{group, {50, 50}};
  back.onTouch(note("back", false));
  group.onTouch(note("group", false));
  front.onTouch(note("front", false));
  // Both children of the group are under the finger, yet the group is heard once.
  EXPECT_EQ(press(), "front group back screen ");
  // A second handler takes the place of the first, or "group" would be heard twice.
  group.onTouch(note("group", true));
  EXPECT_EQ(press(), "front group ");
  // The boxes end at 125.
  EXPECT_EQ(press({126, 100}), "screen ");
}

TEST_F(TouchTest, WhatIsHiddenTransparentOrClippedAwayIsNotTouched) {
  Container window{engine.stage, {20, 20}, onSpot};
  Rect box{window, {50, 50}, {.fill = colors::hitArea}};
  box.onTouch(note("box", true));
  EXPECT_EQ(press(), "box ");
  // 115 is on the box, which reaches 125, but past the window, which ends at 110.
  EXPECT_EQ(press({115, 100}), "screen ");
  window.alpha = 0;
  EXPECT_EQ(press(), "screen ");
  window.alpha = 1;
  box.isVisible = false;
  EXPECT_EQ(press(), "screen ");

  Group masked{engine.stage, onSpot};
  masked.mask = {.image = std::make_shared<const Frame>(Frame{.size = {10, 10}}), .offset = {20, 0}};
  Rect face{masked, {50, 50}, {.fill = colors::hitArea}};
  face.onTouch(note("face", true));
  EXPECT_EQ(press(), "screen ");
  // The mask is 10 wide about 120. Stretched five times it runs from 95 to 145 and takes in the
  // spot again.
  EXPECT_EQ(press({120, 100}), "face ");
  masked.mask.scale = {5, 1};
  EXPECT_EQ(press(), "face ");
}

TEST_F(TouchTest, AHandlerMayDestroyItsOwnNodeAndTheOnesBehindIt) {
  std::vector<std::unique_ptr<Rect>> boxes(2);
  for (auto& box : boxes) {
    box = std::make_unique<Rect>(engine.stage, Size{50, 50}, ShapeStyle{}, onSpot);
    box->onTouch([&](const Touch&) {
      // This destroys the node whose handler is running. The next line still uses what the handler
      // captured, so the handler has to be kept alive until it returns.
      boxes.clear();
      heard += "box ";
      return false;
    });
  }
  EXPECT_EQ(press(), "box screen ");
}

TEST_F(TouchTest, ATapWithinOneFrameArrivesAndEveryFingerIsReleasedOnceWhoeverClaimedIt) {
  Rect box{engine.stage, {50, 50}, {}, onSpot};
  box.onTouch(note("box", true));
  std::vector<int> released;
  const auto watching = engine.touches.released.listen([&](const Touch& touch) { released.push_back(touch.id); });
  engine.touches.queue({TouchPhase::Began, 1, spot});
  engine.touches.queue({TouchPhase::Ended, 1, spot});
  harness.down(spot, 2);
  // Finger 1 came and went before a frame was stepped, and both phases still arrive, followed by
  // the press of finger 2.
  EXPECT_EQ(heard, "box box box ");
  engine.notify(SystemEvent::Suspend);
  harness.up(spot, 2);
  // The suspend releases finger 2, so lifting it later must not release it again.
  EXPECT_EQ(released, (std::vector{1, 2}));
}

TEST_F(TouchTest, AlertsComeOneAtATimeAndTakeEveryTouch) {
  std::vector<int> pressed;
  const auto note = [&pressed](int button) { pressed.push_back(button); };
  const auto first = engine.dialogs.showAlert({"First", "Well?", {"No", "Yes"}}, note);
  auto second = engine.dialogs.showAlert({"Second"}, note);
  EXPECT_FALSE(harness.sees("Second"));
  EXPECT_EQ(press({5, 5}), "");

  const Vec2 yes = harness.find("Yes").value().bounds.centre();
  harness.down({5, 5});
  // A press outside the button that is lifted on it does not count as a tap.
  harness.up(yes);
  EXPECT_TRUE(pressed.empty());
  harness.tapAt(yes);
  // Cancelling drops the callback, not the alert: its OK can still be tapped, but `pressed` keeps
  // the single 2 of "Yes", the second button counted from 1.
  second.cancel();
  EXPECT_TRUE(harness.tap("OK"));
  EXPECT_EQ(pressed, std::vector{2});

  engine.dialogs.setBusy(true);
  EXPECT_EQ(press(), "");
  engine.dialogs.setBusy(false);
  EXPECT_EQ(press(), "screen ");
}

TEST_F(TouchTest, ALongAlertShrinksItsMessageAndKeepsItsButtons) {
  std::string message;
  for (int i = 0; i < 300; ++i) message += "Much news. ";
  const auto alert = engine.dialogs.showAlert({"News", message, {"Later", "Read"}}, [](int) {});
  for (const char* button : {"Later", "Read"}) {
    const Bounds shown = harness.find(button).value().bounds;
    EXPECT_GT(shown.height(), 10) << button;
  }
  const Bounds screen = Bounds::at({}, engine.screen.content);
  for (const Thing& thing : harness.look()) {
    if (thing.name != "rect") {
      // Cutting the bounds to the screen changes nothing if they were inside it.
      EXPECT_EQ(thing.bounds.within(screen), thing.bounds) << thing.name;
    }
  }
}

}  // namespace
}  // namespace zumbalo::engine
