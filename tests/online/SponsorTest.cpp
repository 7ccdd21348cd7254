/*
 * Shows the sponsor screen and its countdown, whose door can be tapped only when the time is up.
 * The screen is built on the rig's own stage and driven by events and frames.
 */
#include <gtest/gtest.h>

#include "online/sponsor/LoadSponsor.h"
#include "shell/AdEvents.h"
#include "support/Rig.h"

namespace zumbalo::test {
namespace {

constexpr std::string_view door = "menu/btn-door";

struct SponsorTest : testing::Test, Rig {
  online::LoadSponsor sponsor{context, engine.stage};
};

TEST_F(SponsorTest, ItCountsDownAndLetsThePlayerGoOnlyThroughTheOpenDoor) {
  context.app.send(shell::ShowLoadSponsor{2500ms});
  step();
  EXPECT_TRUE(sees("LOADING SPONSOR"));
  context.app.send(shell::DidShowInterstitial{});
  EXPECT_TRUE(sees("THANKS FOR YOUR SUPPORT!") && !sees("LOADING SPONSOR"));
  // Sixty frames are one second, so 2.5s becomes 1.5s and then 0.5s. The last 60 frames run past
  // zero and open the door.
  for (const char* time : {"2.5s", "1.5s", "0.5s"}) {
    EXPECT_TRUE(sees(time) && !sees(door)) << time;
    step(60);
  }

  step(10);
  ASSERT_TRUE(tap(door));
  wait(1s);
  ASSERT_TRUE(tap("menu/icon-close"));
  wait(350ms);
  EXPECT_TRUE(look().empty());
}

TEST_F(SponsorTest, ASecondRequestShutsTheDoorAndStartsAgain) {
  context.app.send(shell::ShowLoadSponsor{0ms});
  wait(1s);
  ASSERT_TRUE(tap(door));
  // The door stands open here, and the new request must close it and count from the default time.
  context.app.send(shell::ShowLoadSponsor{});
  wait(900ms);
  EXPECT_TRUE(sees("5s"));
  EXPECT_FALSE(sees(door));
}

}  // namespace
}  // namespace zumbalo::test
