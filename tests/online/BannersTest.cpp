/*
 * Checks the two home-made banners that fill in when an ad fails: when they appear, what a tap
 * opens and whether they clear the stage. The tests send AdFail, ShowAd and HideAds through the
 * context, let frames pass, and then look at the things on screen.
 */
#include <gmock/gmock.h>

#include "online/banners/KwzBanner.h"
#include "online/banners/XOad.h"
#include "shell/AdEvents.h"
#include "support/Rig.h"

namespace zumbalo::test {
namespace {

using shell::AdFail;
using shell::AdType;
using testing::ElementsAre;

struct BannersTest : testing::Test, Rig {
  std::ptrdiff_t countStartingWith(std::string_view start) const {
    return std::ranges::count_if(look(), [start](auto& thing) { return thing.name.starts_with(start); });
  }
};

TEST_F(BannersTest, TheBirdBannerAnswersAFailedBannerAndOpensItsLinkOnceItIsIn) {
  online::KwzBanner banner{context, engine.stage, "https://games.example.com/bird"};
  context.app.send(AdFail{});
  EXPECT_FALSE(banner.isActive);

  // The second failure comes while the banner is already active and must not start the entrance
  // again.
  for (int i = 0; i < 2; ++i) context.app.send(AdFail{AdType::Banner});
  EXPECT_EQ(heard("animBannerIn"), 1);
  const engine::Vec2 bottomEdge{context.globals.sW, context.globals.dH - 2};
  step(5);
  // This tap falls in the entrance and must open nothing. The same spot works 250 ms later, when
  // the banner rests on the bottom edge, so exactly one link is opened.
  tapAt(bottomEdge);
  wait(250ms);
  EXPECT_DOUBLE_EQ(banner.group.contentBounds().bottom, context.globals.dH);
  tapAt(bottomEdge);
  EXPECT_THAT(fakes.browser.opened, ElementsAre("https://games.example.com/bird"));
}

TEST_F(BannersTest, TheBirdFliesOnThroughAnEndlessLandscapeAtEveryShowing) {
  online::KwzBanner banner{context, engine.stage, std::nullopt};
  for (int showing = 0; showing < 2; ++showing) {
    context.app.send(AdFail{AdType::Banner});
    // No wall may be there at the start, which also shows that the second showing does not inherit
    // the first one's landscape.
    EXPECT_FALSE(sees("kwz-banner-wall"));
    int wallsSeen = 0;
    for (int second = 0; second < 40; ++second) {
      wait(1s);
      wallsSeen += count("kwz-banner-wall");
      ASSERT_EQ(countStartingWith("kwz-banner-bird"), 1);
      ASSERT_GE(countStartingWith("Images/Custom-KWZ-Banner"), 1);
    }
    EXPECT_GT(wallsSeen, 10);
    banner.animOut();
    wait(500ms);
    EXPECT_TRUE(look().empty());
  }
}

TEST_F(BannersTest, TheCrossPromotionDropsInAtAnyFailureAndLeavesNoPieceFalling) {
  const online::XOad banner{context, engine.stage};
  const shell::ShowAd bannerRequest{.type = AdType::Banner};
  context.app.send(bannerRequest);
  EXPECT_FALSE(banner.isActive);

  // Here a failure without a type is enough, whereas the bird banner waits for a failed banner.
  context.app.send(AdFail{});
  wait(2s);
  EXPECT_GT(countStartingWith("Images/ad-zind-"), 3);
  ASSERT_TRUE(tap("Images/ad-freetxt.png"));
  EXPECT_THAT(fakes.browser.opened, ElementsAre(context.config().xoAd));

  // A new request clears the falling pieces and the text at once, although the banner still counts
  // as active.
  context.app.send(bannerRequest);
  EXPECT_TRUE(banner.isActive);
  EXPECT_FALSE(sees("Images/ad-freetxt.png"));
  EXPECT_EQ(countStartingWith("Images/ad-zind-"), 0);

  context.app.send(shell::HideAds{});
  wait(2s);
  EXPECT_TRUE(look().empty());
}

}  // namespace
}  // namespace zumbalo::test
