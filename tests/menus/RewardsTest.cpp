/*
 * Plays through the menus to check what videos and shares pay, from the panel and from the popup
 * behind the bonus button. A machine holds the config, the clock, the saved user and the record of
 * opened pages and shares, and a visit opened on it presses buttons and reads the screen. The
 * machine is declared first because the visit works on it, and it can serve several visits in
 * turn, which is how a second launch is played. Payment is judged by the saved balance, the text
 * on screen and the count of onItemPurchased.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "menus/Visit.h"

namespace zumbalo::test {
namespace {

constexpr std::string_view panelVideo = "social/btn-videoad";
constexpr std::string_view popupVideo = "menus/btn-videoad";
constexpr std::string_view bonusButton = "menus/btn-buy-coin";

/// A video pays 3 diamonds, or 40 rings for 100 seconds after the first. The shares pay 11 and 22 rings.
struct RewardsMachine : MenuMachine {
  // The player starts with 100 rings and 10 diamonds, so one full video reward shows as 13
  // diamonds and untouched rings.
  explicit RewardsMachine(bool hasVideos = true)
      : MenuMachine(R"({"softCurrency": 100, "hardCurrency": 10})"_json, changes(hasVideos)) {}

  static nlohmann::json changes(bool hasVideos) {
    auto patch = R"({"disableSocial": false,
        "ads": {"vungle": {"reward": {"type": "hard", "value": 3, "timeout": 100},
                           "timeoutReward": {"type": "soft", "value": 40}}},
        "facebook": {"share": {"reward": {"type": "soft", "value": 11}}},
        "twitter": {"id": "ape", "share": {"reward": {"type": "soft", "value": 22}}}})"_json;
    // Only the switch depends on the argument. The rewards stay configured when videos are off, so
    // a refusal comes from the switch and not from a missing reward.
    patch["ads"]["vungle"]["isActive"] = hasVideos;
    return patch;
  }
};

// The offer must already be on screen. A failed ASSERT leaves only this helper, so the calling
// test still runs its remaining lines.
void watch(Visit& game, std::string_view offer, std::string_view thanks) {
  game.press(offer);
  ASSERT_TRUE(game.until("videoAdComplete", 600));
  game.wait(1s);
  EXPECT_FALSE(game.engine.dialogs.isBusy());
  EXPECT_TRUE(game.sees(thanks));
  game.press("OK");
  EXPECT_FALSE(game.engine.dialogs.isAlertShown());
}

TEST(RewardsTest, AVideoIsCreditedOnceFromThePanelOrThePopup) {
  for (const std::string_view offer : {panelVideo, popupVideo}) {
    SCOPED_TRACE(offer);
    RewardsMachine machine;
    Visit game{machine};
    // The popup's video button can be pressed only once the bonus button has opened the popup,
    // while the panel's is there from the start.
    if (offer == popupVideo) game.press(bonusButton);
    watch(game, offer, "You have received +3 diamond(s)!");

    EXPECT_EQ(machine.savedUser()["hardCurrency"], 13);
    EXPECT_EQ(machine.savedUser()["softCurrency"], 100);
    EXPECT_TRUE(game.sees("13"));
    EXPECT_EQ(game.heard("onItemPurchased"), 1);
  }
}

/// Where the brightest spoke of the busy wheel, at the middle of the screen, points, in degrees.
double busyWheelAngle(const Visit& game) {
  const engine::Vec2 hub{game.app.context.globals.sW, game.app.context.globals.sH};
  std::vector<engine::Thing> spokes;
  std::ranges::copy_if(game.look(), std::back_inserter(spokes), [hub](const engine::Thing& thing) {
    // Name, width and nearness to the hub together pick out the spokes among the other rectangles
    // drawn.
    return thing.name == "rect" && thing.bounds.width() < 12 && (thing.bounds.centre() - hub).length() < 20;
  });
  // Twelve spokes stand 30 degrees apart. This is an EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  EXPECT_EQ(spokes.size(), 12U);
  const engine::Vec2 lead = std::ranges::max(spokes, {}, &engine::Thing::alpha).bounds.centre() - hub;
  return std::atan2(lead.y, lead.x) * 180 / std::numbers::pi;
}

TEST(RewardsTest, TheBusyWheelTurnsOnWithoutAJumpWhileThePanelAsksForTheVideo) {
  RewardsMachine machine;
  Visit game{machine};
  game.tap(panelVideo);
  const double first = busyWheelAngle(game);
  game.wait(250ms);  // Over the pop's 150 ms, at whose end the video is asked for.
  // The angles come from atan2 and wrap at 180, so remainder folds their difference: from 150 to
  // -90 is -240, which becomes the expected 120.
  EXPECT_NEAR(std::remainder(busyWheelAngle(game) - first, 360), 4 * 30, 1);  // A turn every 70 ms since the tap.
}

TEST(RewardsTest, TwoFingersOnTheVideoAskForOne) {
  RewardsMachine machine;
  Visit game{machine};
  game.press(bonusButton);
  game.pressBoth(popupVideo, popupVideo);
  // Long enough for a second video to end as well, which would make the balance 16.
  game.wait(20s);
  EXPECT_EQ(game.user().hardCurrency, 13);
}

TEST(RewardsTest, ThePanelsRewardIsReducedForAWhileAfterTheFirstVideoAlone) {
  RewardsMachine machine;
  Visit game{machine};
  game.press(bonusButton);
  watch(game, popupVideo, "You have received +3 diamond(s)!");
  const std::int64_t first = machine.savedUser()["vungleTimeout"];
  watch(game, popupVideo, "You have received +3 diamond(s)!");
  // The second popup video pays in full and leaves the time of the first one as it was, so the
  // reduced period is not prolonged.
  EXPECT_EQ(machine.savedUser()["vungleTimeout"], first);
  game.press("menus/btn-quit");

  for (const auto& [seconds, line] : {std::pair{100, "+40"}, {101, "+3"}}) {
    game.press("menus/btn-play-etc");
    // With the elapsed part cleared, the clock stands on the second set below. Time already played
    // would otherwise push the 100 case over the limit.
    machine.wallClock.elapsed = {};
    machine.wallClock.start = first + seconds;
    // Coming back shows the panel again under the new time. The limit is inclusive: 100 seconds
    // after the first video it still offers 40 rings, and at 101 it offers 3 diamonds.
    game.press("menus/btn-back");
    EXPECT_TRUE(game.sees(line)) << seconds;
  }
}

TEST(RewardsTest, ThePanelRestsItsVideoUntilItIsShownAgain) {
  RewardsMachine machine;
  Visit game{machine};
  watch(game, panelVideo, "You have received +3 diamond(s)!");
  game.press(panelVideo);
  EXPECT_TRUE(game.sees("Ad Error / Unavailable!"));
  // Going to the next page and back shows the panel anew, which makes its video available. No 100
  // seconds have passed, so it now pays the 40 rings.
  for (const char* button : {"OK", "menus/btn-play-etc", "menus/btn-back"}) game.press(button);
  watch(game, panelVideo, "You have received +40 rings!");
}

TEST(RewardsTest, WhatIsSwitchedOffSaysSoAndPaysNothing) {
  RewardsMachine machine{false};
  machine.sharing.isAvailable = false;
  Visit game{machine};
  const auto expectRefusal = [&game](std::string_view offer, const std::string& service) {
    game.press(offer);
    EXPECT_TRUE(game.sees(service + " Error / Unavailable!")) << offer;
    EXPECT_FALSE(game.engine.dialogs.isBusy()) << offer;
    game.press("OK");
  };
  expectRefusal(panelVideo, "Ad");
  expectRefusal("social/btn-twitter", "Twitter");
  expectRefusal("social/btn-email", "Email");
  expectRefusal("social/btn-feedback", "SMS");
  game.press(bonusButton);
  expectRefusal(popupVideo, "Ad");
  // No message is checked for Facebook, only that it adds nothing to the count below.
  game.press("menus/btn-facebook");
  EXPECT_EQ(game.heard("onItemPurchased"), 0);
}

TEST(RewardsTest, AShareIsPaidOnceALaunchWhereverItIsOffered) {
  RewardsMachine machine;
  // Each round is a new launch on the same machine. It pays 22 for Twitter and 11 for Facebook, so
  // 100 becomes 133 and then 166, although both are pressed twice.
  for (const int rings : {133, 166}) {
    Visit game{machine};
    game.press("social/btn-twitter");
    game.press(bonusButton);
    for (const char* offer : {"menus/btn-twitter", "menus/btn-facebook", "menus/btn-facebook"}) game.press(offer);
    EXPECT_EQ(machine.savedUser()["softCurrency"], rings);
  }
  // Unpaid repeats still open: two Twitter presses in each of two launches make four pages, and
  // the Facebook presses make four shares.
  EXPECT_THAT(machine.browser.opened, testing::AllOf(testing::SizeIs(4), testing::Each("https://twitter.com/ape")));
  EXPECT_EQ(machine.sharing.shown.size(), 4U);
}

TEST(RewardsTest, AnAppleDeviceSharesThroughTheTwitterPopup) {
  RewardsMachine machine;
  machine.device.model = "iPhone";
  // Copied before the visit opens, so the Apple name holds the same config as the shipped one.
  machine.files.resources["Data/en-apple-v1_11.json"] = machine.files.resources[Install::shippedConfigFile];
  Visit game{machine};
  game.press("social/btn-twitter");
  EXPECT_FALSE(game.engine.dialogs.isBusy());
  game.press(bonusButton);
  game.press("menus/btn-twitter");

  const auto tweet = testing::Key(engine::ShareKind::Twitter);
  EXPECT_THAT(machine.sharing.shown, testing::ElementsAre(tweet, tweet));
  EXPECT_TRUE(machine.browser.opened.empty());
  // Two tweets, one from the panel and one from the popup, but a single payment of 22.
  EXPECT_EQ(machine.savedUser()["softCurrency"], 122);
}

TEST(RewardsTest, TheTitleTurnsTheAdsLibraryToTheVideoNetwork) {
  RewardsMachine machine;
  Game game{machine, {.loadScene = shell::LoadScene::Menu}};
  game.wait(2s);
  EXPECT_TRUE(game.standins.plugins().ads.isAdAvailable());
}

TEST(RewardsTest, ThePanelOpensItsComposersAndSwallowsAQuickSecondTap) {
  RewardsMachine machine;
  Visit game{machine};
  game.tap("social/btn-email");
  game.press("social/btn-email");
  game.press("social/btn-feedback");
  // ElementsAre fixes both order and number, so a second mail composer from the quick tap would
  // fail here.
  EXPECT_THAT(machine.sharing.shown,
              testing::ElementsAre(testing::Key(engine::ShareKind::Mail), testing::Key(engine::ShareKind::Sms)));
  EXPECT_FALSE(game.engine.dialogs.isBusy());
}

}  // namespace
}  // namespace zumbalo::test
