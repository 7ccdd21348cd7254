/*
 * Checks what the shell derives from its surroundings and the small helpers that work on the
 * scene. Globals is built directly from options, a screen and a device; the other tests use a Rig,
 * whose fakes record log lines, opened addresses and relayed events. Time passes only through
 * rig.step(), so colours can be checked at exact moments.
 */
#include <gmock/gmock.h>

#include "shell/Regroup.h"
#include "shell/ShadowText.h"
#include "shell/Tints.h"
#include "support/Rig.h"

namespace zumbalo::shell {
namespace {

using engine::Color;

TEST(Globals, FollowTheScreenTheDeviceAndTheEnvironment) {
  // The stage environment counts as production here, and a device with no model falls to the
  // "google" market.
  const Globals desktop{{.env = Env::Stage}, test::narrowScreen, {.dotsPerInch = 96}};
  EXPECT_TRUE(desktop.prodMode && desktop.isTablet && !desktop.isTall);
  EXPECT_EQ(desktop.market, "google");
  EXPECT_EQ(desktop.versionString, "1_11");

  // The density is the same as for the desktop, so it is the model that makes this a phone and not
  // a tablet.
  const Globals phone{{.env = Env::Development}, test::wideScreen, {.model = "iPhone", .dotsPerInch = 96}};
  EXPECT_TRUE(!phone.prodMode && !phone.isTablet && phone.isTall);
  EXPECT_EQ(phone.market, "apple");
  // The content area lies on its long side, however the window stands.
  EXPECT_EQ(Globals({}, engine::Screen{640, 960}, {}).orientation, Orientation::Landscape);
}

TEST(Globals, OpenTheLogInTheirOrder) {
  test::Rig rig;
  // The lines are copied before filtering, which leaves the rig's log whole. Building the rig is
  // enough to write them.
  std::vector<std::string> lines = rig.fakes.log.lines;
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("GLOBALS >> "); });
  // System and architecture depend on the machine that runs the test, so only the start of those
  // lines is compared.
  EXPECT_THAT(lines,
              testing::ElementsAre("GLOBALS >> imgSuffix aid: 2", "GLOBALS >> aspectRatio: 1.775, 1.775",
                                   "GLOBALS >> isTablet: false, screen size: unknown",
                                   testing::StartsWith("GLOBALS >> env: production, sys:"),
                                   testing::StartsWith("GLOBALS >> arch info: "), "GLOBALS >> device: google",
                                   "GLOBALS >> market: google", "GLOBALS >> statusBarHeight: 0, 0",
                                   "GLOBALS >> isTall: true", "GLOBALS >> scale: 0.5", "GLOBALS >> imgSuffix: @2x"));
}

TEST(Context, OpensOnlyWebMailSmsAndStoreAddresses) {
  test::Rig rig;
  // The first eight are refused, among them one with a leading space, one with a line break and
  // "http:" with a single slash. Schemes match in upper case too.
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:x", " https://a", "", "https://a\nb",
                          "http:/etc/passwd", "HTTPS://a", "mailto:a@b", "sms:?body=x", "market://details"}) {
    rig.context.openUrl(url);
  }
  EXPECT_THAT(rig.fakes.browser.opened,
              testing::ElementsAre("HTTPS://a", "mailto:a@b", "sms:?body=x", "market://details"));
  EXPECT_EQ(rig.fakes.log.count("LINKS >> ignored"), 8);
}

TEST(Context, RelaysASuspendAndOnlyLogsTheOtherSystemEvents) {
  test::Rig rig;
  rig.engine.notify(engine::SystemEvent::Suspend);
  rig.engine.notify(engine::SystemEvent::Resume);
  // Both events are logged, but the suspend alone is passed on.
  EXPECT_THAT(rig.events, testing::ElementsAre("applicationSuspend"));
  EXPECT_EQ(rig.fakes.log.count("app:onSystemEvent(type="), 2);
}

TEST(Tints, TheRainbowGoesRoundAndFadesEndExactly) {
  test::Rig rig;
  Color flashing;
  Color fading = engine::colors::black;
  engine::Rect box{rig.centre, {10, 10}};
  // Declared after the colours and the box, so the tasks are dropped before what they write to.
  engine::Tasks tasks;
  tasks += flashRainbowColor(rig.engine.clock, flashing);
  tasks += colorTrans(rig.engine.clock, fading, {0.3, 0.6, 0.9});
  tasks += gradientTrans(rig.engine.clock, box, Color::grey(0.1), {Color::grey(0.7), engine::GradientDirection::Up});
  // The first colour is set at once, before a step is taken.
  EXPECT_EQ(flashing, rainbow[0]);
  // 15 steps are 250 ms: one change of the rainbow, and half of the fade, 0.6 / 2 = 0.3.
  rig.step(15);
  EXPECT_EQ(flashing, rainbow[1]);
  EXPECT_NEAR(fading.g, 0.3, 1e-9);
  // At 750 ms the rainbow has changed three times and is back at its start. The fades are over and
  // must rest on their targets exactly, with no rounding left.
  rig.step(30);
  EXPECT_EQ(flashing, rainbow[0]);
  EXPECT_EQ(fading, (Color{0.3, 0.6, 0.9}));
  EXPECT_EQ(box.gradient.value().to, Color::grey(0.7));
}

TEST(Regroup, KeepsAGroupWhereItIsOnTheScreenAndMovesItOnce) {
  test::Rig rig;
  engine::Group& stage = rig.engine.stage;
  engine::Group menu{rig.centre, {.x = 10, .y = 20, .scl = 2}};
  // Gives menu a child already, so that the badge's place among the children shows.
  const engine::Rect panel{menu, {4, 4}};
  engine::Group badge{stage, {.x = 100, .y = 50}};

  toDisp(badge, menu, 0);
  EXPECT_EQ(menu.children().front(), &badge);
  // Only the parent changed: the badge's own coordinates were converted to cancel the menu's
  // offset and scale.
  EXPECT_EQ(badge.localToContent({}), (engine::Vec2{100, 50}));
  // Puts the badge last; the index passed next must be ignored, as menu is its parent already.
  menu.insert(badge);
  toDisp(badge, menu, 0);
  EXPECT_EQ(menu.children().back(), &badge) << "it was there already";

  // Inside menu, at scale 2, 5 units are 10 on the stage, so x goes from 100 to 110.
  badge.x += 5;
  toStage(badge, stage);
  EXPECT_EQ(badge.parent(), &stage);
  EXPECT_EQ(badge.position(), (engine::Vec2{110, 50}));
}

TEST(ShadowText, IsAnchoredAsOneBlockWithBothCopiesInStep) {
  test::Rig rig;
  ShadowText label{rig.engine.stage, rig.context.font("any", 10), "", {}, {.anchor = engine::anchors::topLeft}, {2, 2}};
  // The label starts empty, so the new text has to reach both copies and be anchored again.
  label.setText("four");
  EXPECT_EQ(rig.count("four"), 2);
  // The copy found starts at the offset, 2, 2: the anchor holds the corner of the whole block, not
  // of each copy.
  EXPECT_EQ(rig.find("four").value().bounds, (engine::Bounds{2, 2, 22, 14}));
}

}  // namespace
}  // namespace zumbalo::shell
