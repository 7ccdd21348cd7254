/*
 * Works the music mixer as a player would, by tapping its images by name, and checks where the
 * button and the bar are after given times. The fixture starts with the button already scrolled
 * in. Most tests then open the bar, from which music is paused or resumed and the store is
 * reached.
 */
#include <gmock/gmock.h>

#include "support/Rig.h"
#include "ui/mixer/MusicMixer.h"

namespace zumbalo::ui {
namespace {

constexpr auto note = "mixer-default/btn-music";
constexpr auto bar = "mixer-default/bkgr-bar";
constexpr auto play = "mixer-default/btn-play";
constexpr auto pause = "mixer-default/btn-pause";

struct Mixer : testing::Test, test::Rig {
  Mixer() {
    mixer.show();
    mixer.animBtnIn();
    wait(250ms);
  }

  void openBar() {
    ASSERT_TRUE(tap(note));
    wait(500ms);
  }

  MusicMixer mixer{context, centre};
  const shell::MusicMixerConfig& offer = context.config().musicmixer;
};

TEST_F(Mixer, TheButtonGivesWayToTheBarWhichLeavesWhenLeftAlone) {
  EXPECT_EQ(find(note).value().bounds, (engine::Bounds{528, 0, 568, 40}));
  openBar();
  EXPECT_FALSE(sees(note));
  EXPECT_EQ(find(bar).value().bounds, (engine::Bounds{0, 0, 568, 40}));
  EXPECT_TRUE(sees(offer.author + "-" + offer.song));

  wait(4s);
  // The tap at 4 s restarts the countdown: the bar is still in place 4.9 s later, nearly 9 s after
  // it opened, and has gone after 600 ms more.
  ASSERT_TRUE(tap(pause));
  wait(4900ms);
  EXPECT_DOUBLE_EQ(find(bar).value().bounds.top, 0);
  wait(600ms);
  EXPECT_FALSE(sees(bar));
  EXPECT_DOUBLE_EQ(find(note).value().bounds.right, 568);
}

TEST_F(Mixer, ThePlayButtonAlwaysOffersTheOtherAction) {
  openBar();
  ASSERT_TRUE(tap(pause));
  EXPECT_EQ(heard("pause"), 1);
  ASSERT_TRUE(tap(play));
  EXPECT_EQ(heard("resume"), 1);
  // Sent without a tap, this shows that the button follows the music's state and not just its own
  // presses.
  context.app.send(shell::PauseMusic{});
  EXPECT_TRUE(sees(play));
}

TEST_F(Mixer, OnlyTheDialogsSecondButtonOpensTheStore) {
  openBar();
  for (const std::size_t choice : {0, 1}) {
    ASSERT_TRUE(tap("mixer-default/btn-buy"));
    wait(500ms);
    ASSERT_TRUE(tap(offer.buttons.at(choice)));
    // The index doubles as the expected number of opened pages: 0 after the first button, 1 after
    // the second.
    EXPECT_EQ(fakes.browser.opened.size(), choice);
  }
  EXPECT_THAT(fakes.browser.opened, testing::ElementsAre(offer.url));
}

TEST_F(Mixer, ItCanBeHeldOpenAndSentAwayForGood) {
  std::vector<engine::Millis> reports;
  const auto report = [&reports](engine::Millis time) { reports.push_back(time); };
  // The button is already in, so this reports at once, and with the time it was given.
  mixer.animBtnIn({.time = 70ms, .onComplete = report});
  EXPECT_EQ(reports.size(), 1);

  mixer.animBarIn({.noScrollOut = true, .onComplete = report});
  wait(10s);
  EXPECT_TRUE(sees(bar));
  mixer.autoScrollOut();
  mixer.animAllOut({.time = 100ms, .onComplete = report});
  wait(10s);
  EXPECT_TRUE(look().empty());
  // The middle report is 250 ms, the bar's default, as that call names no time.
  EXPECT_THAT(reports, testing::ElementsAre(70ms, 250ms, 100ms));
}

}  // namespace
}  // namespace zumbalo::ui
