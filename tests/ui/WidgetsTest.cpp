/*
 * Drives the small widgets through a whole rig: alerts, sharing, spinners, scaled figures, the
 * load screen and wrapped text. Time passes only when a test waits or steps, so an animation can
 * be caught at an exact moment. Results are read from the scene, from the fakes of the browser and
 * the share sheet, or from a widget's own nodes. Several tests show a widget twice or bring it
 * back, since state left over from the first use would be seen only then.
 */
#include <gmock/gmock.h>

#include "shell/Install.h"
#include "support/Rig.h"
#include "ui/Alert.h"
#include "ui/Twitter.h"
#include "ui/widgets/Figures.h"
#include "ui/widgets/LoadCircleDots.h"
#include "ui/widgets/LoadCircleText.h"
#include "ui/widgets/LoadScreen.h"
#include "ui/widgets/TextWrapper.h"

namespace zumbalo::ui {
namespace {

using testing::ElementsAre;

struct Widgets : testing::Test, test::Rig {};

TEST_F(Widgets, AnAlertOpensASafeLinkOrElseCallsBack) {
  // One button for each way through: a link goes before a callback, a callback counts where there
  // is no link, and a file link does nothing, just as a button with neither.
  const shell::AlertRecord record{.title = "Hello",
                                  .btns = {{"Both", "https://example.com/a", shell::AlertCallback{"unheard"}},
                                           {"Call", {}, shell::AlertCallback{"heard"}},
                                           {"Unsafe", "file:///etc/passwd"},
                                           {"Close"}}};
  Alert alert{context};
  std::vector<std::string> calls;
  for (const auto& button : record.btns) {
    alert.show(record, [&calls](const shell::AlertCallback& cbk) { calls.push_back(cbk.url.value()); });
    wait(500ms);
    ASSERT_TRUE(tap(button.text));
  }

  alert.show(record);
  // Shown while the first alert is still open, so it has to wait its turn: Call is tapped first,
  // then the OK that an alert without buttons is given.
  alert.show({.title = "No buttons"});
  for (const char* button : {"Call", "OK"}) {
    wait(500ms);
    ASSERT_TRUE(tap(button));
  }
  EXPECT_FALSE(engine.dialogs.isAlertShown());
  // One entry in each list, though Call was tapped twice: the second time no handler had been
  // passed.
  EXPECT_THAT(fakes.browser.opened, ElementsAre("https://example.com/a"));
  EXPECT_THAT(calls, ElementsAre("heard"));
}

TEST_F(Widgets, TheSharePopupIsTwittersUnderEitherName) {
  EXPECT_TRUE(Email{fakes.sharing}.sharePopup({.message = "Look", .image = engine::ShareImage{"me.png"}}));
  // Stops here if nothing was shown, since the lines below index the first entry.
  ASSERT_EQ(fakes.sharing.shown.size(), 1);
  EXPECT_EQ(fakes.sharing.shown[0].first, engine::ShareKind::Twitter);
  EXPECT_EQ(fakes.sharing.shown[0].second.image.value().filename, "me.png");
}

TEST_F(Widgets, SpinnersShownTwiceTurnAtTheirOwnSpeedAndStopWhenHidden) {
  LoadCircle circle{context, centre};
  LoadCircleDots dots{context, centre, engine::colors::white, 3};
  for (int i = 0; i < 2; ++i) {
    circle.show();
    dots.show();
  }
  step(5);
  circle.hide();
  dots.hide();
  step(5);
  // Five steps at 8 make 40. A second show that added a second turn, or a hide that did not stop
  // it, would give 80.
  for (const engine::Node* image : circle.group.children()) EXPECT_DOUBLE_EQ(image->rotation, 40);
  // Five steps at the 3 passed to the constructor.
  EXPECT_DOUBLE_EQ(dots.group.rotation, 15);

  dots.animOut();
  // Called before animOut has run its course; the later call has to win, leaving the dots at full
  // scale.
  dots.animIn();
  wait(1s);
  EXPECT_EQ(look().size(), 10);
  EXPECT_DOUBLE_EQ(dots.group.xScale, 1);
  dots.animOut();
  wait(500ms);
  EXPECT_FALSE(dots.isActive);
}

TEST_F(Widgets, TheIndicatorComesBackFromItsPoolAsItWas) {
  shell::Pool<LoadCircleText> pool{1, context, centre};
  // The second round gets the same indicator back, so a shift left over from the first would move
  // these positions.
  for (int i = 0; i < 2; ++i) {
    LoadCircleText& indicator = pool.show();
    EXPECT_DOUBLE_EQ(find("updating").value().bounds.left, centre.x - 30);
    EXPECT_DOUBLE_EQ(find("Classes/Utils/Images/load-circle.png").value().bounds.centre().x, centre.x - 46);
    indicator.hide();
    EXPECT_TRUE(look().empty());
    EXPECT_EQ(pool.freeCount(), 1);
  }
}

TEST(Indicator, AWordTooLongForTheScreenWrapsAboveItsLineAndStaysUnderTheLogo) {
  for (const int words : {1, 12, 90}) {
    SCOPED_TRACE(words);
    test::Install machine;
    nlohmann::json config = machine.shippedConfig();
    std::string text = "updating";
    // Every third piece is two words: a count of 4 gives "updating fruit fruit the jungle".
    for (int i = 1; i < words; ++i) text += i % 3 == 0 ? " the jungle" : " fruit";
    config["ui"]["updating"]["text"] = text;
    machine.files.resources[test::Install::shippedConfigFile] = config.dump();
    // Built only now, because the rig starts from the configuration that was just written to the
    // machine.
    test::Rig rig{machine};
    const shell::Globals& globals = rig.context.globals;
    shell::Pool<LoadCircleText> pool{1, rig.context, rig.centre};
    pool.show(engine::Pose{.y = globals.sH - 20});  // Where the logo shows it, under its word mark.

    const engine::Bounds word = rig.find(text).value().bounds;
    // A single word keeps its usual place; longer texts may move, but have to stay within the
    // limits below.
    if (words == 1) {
      EXPECT_DOUBLE_EQ(word.left, globals.sW - 30);
    }
    // Whatever is drawn has to fit, not the text alone, and nothing may rise more than 75 above
    // the bottom.
    for (const engine::Thing& thing : rig.look()) {
      EXPECT_GE(thing.bounds.left, 0) << thing.name;
      EXPECT_LE(thing.bounds.right, globals.dW) << thing.name;
      EXPECT_LE(thing.bounds.bottom, globals.dH) << thing.name;
      EXPECT_GE(thing.bounds.top, globals.dH - 75) << thing.name;
    }
  }
}

TEST_F(Widgets, FiguresScaleToTheirSize) {
  // The extra parentheses are needed: the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_DOUBLE_EQ((Arrow{context, centre}.arrow.width()), 20);
  EXPECT_DOUBLE_EQ((Arrow{context, centre, {.size = 44}}.arrow.height()), 40);
  EXPECT_DOUBLE_EQ((Star{context, centre, {.size = 41}}.star.width()), 42);
}

TEST_F(Widgets, TheLoadScreenLeavesAtTheLaterOfItsHoldAndTheRequest) {
  const LoadScreen screen{context};
  // Both rows fit a hold of 1200 ms followed by the fade of 100: max(1200, 100) + 100 is 1300, and
  // max(1200, 2000) + 100 is 2100.
  for (const auto& [requestAt, goneAt] : {std::pair{100ms, 1300ms}, {2000ms, 2100ms}}) {
    context.app.send(LoadScreen::FadeIn{});
    wait(requestAt);
    context.app.send(LoadScreen::FadeOut{100ms});
    // Stops 50 ms short of the end, so that leaving too early fails as well as leaving too late.
    wait(goneAt - requestAt - 50ms);
    EXPECT_TRUE(sees("Loading"));
    wait(50ms);
    EXPECT_FALSE(sees("Loading"));
  }
}

TEST_F(Widgets, TheLoadScreenPopsAndCanFadeInAfterwards) {
  LoadScreen screen{context};
  int doneCount = 0;
  screen.popOpen(500ms, [&] { screen.popClose(500ms, [&doneCount] { ++doneCount; }); });
  wait(400ms);
  // At 400 of the 500 ms the screen is a tenth wider than its final size: it overshoots before it
  // settles.
  EXPECT_NEAR(look().front().bounds.width(), 1.1 * context.globals.dW, 0.01);
  wait(600ms);
  EXPECT_EQ(doneCount, 1);
  EXPECT_TRUE(look().empty());

  screen.fadeIn();
  wait(500ms);
  // Exact bounds, because closing had shrunk the screen and fadeIn has to undo that.
  EXPECT_EQ(look().front().bounds, engine.screen.bounds());
}

TEST_F(Widgets, WrappedTextHasALineForEveryBreak) {
  const auto rowsOf = [this](std::string_view text) {
    const TextWrapper block{context, centre, text};
    // Copies of the labels, since the block and its lines are gone when the lambda returns.
    std::vector<std::string> rows;
    for (const engine::Node* line : block.children()) rows.push_back(fmt::format("{}:{}", line->y, line->label().name));
    return rows;
  };
  EXPECT_THAT(rowsOf("a\n\nb"), ElementsAre("0:a", "10:", "20:b"));
  // A break at the end still opens an empty line, while an empty text has no line at all.
  EXPECT_THAT(rowsOf("a\n"), ElementsAre("0:a", "10:"));
  EXPECT_THAT(rowsOf(""), ElementsAre());
}

}  // namespace
}  // namespace zumbalo::ui
