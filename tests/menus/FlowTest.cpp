/*
 * Walks through the menus by pressing buttons and compares which of the dashboard's buttons can be
 * seen afterwards. Each test builds a machine with the record and configuration it needs and
 * starts a visit on it; the machine keeps the saved record, so it can be read during a visit or
 * carried into a second one. Several tests overlap their input, with two fingers or with a pause
 * during a transition, since that is when two choices could both take effect.
 */
#include <gmock/gmock.h>

#include "menus/Visit.h"

namespace zumbalo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The dashboard's round buttons that are on the screen.
std::vector<std::string> buttonsOf(const Visit& game) {
  std::vector<std::string> seen;
  // The result follows the order of this list and not the layout on the screen, so the
  // expectations have to name the buttons in this order too.
  for (const std::string name : {"play", "play-etc", "mode-puzzle", "back", "buy-coin", "menu", "retry"}) {
    if (game.sees("menus/btn-" + name)) seen.push_back(name);
  }
  return seen;
}

TEST(MenuFlow, WithoutTheSocialMenuPlayStartsAGameAtOnce) {
  MenuMachine machine{noRecord, {{"bonusBtn", false}}};
  Visit game{machine};
  EXPECT_THAT(buttonsOf(game), ElementsAre("play", "mode-puzzle"));

  game.press("menus/btn-play");
  EXPECT_TRUE(game.scope().isPlaying);
  EXPECT_THAT(buttonsOf(game), IsEmpty());
  EXPECT_FALSE(game.sees("menus/bkgr-bar-br"));

  game.pauseGame();
  // The pause menu's play button has the same name as the dashboard's, so it takes the buttons
  // beside it to tell the two menus apart.
  EXPECT_THAT(buttonsOf(game), ElementsAre("play", "menu", "retry"));
  game.press("menus/btn-menu");
  EXPECT_THAT(buttonsOf(game), ElementsAre("play", "mode-puzzle"));
  EXPECT_FALSE(game.sees("menus/txt-pause"));
}

TEST(MenuFlow, WithTheSocialMenuTheShopIsASecondPage) {
  MenuMachine machine{noRecord, {{"disableSocial", false}}};
  Visit game{machine};
  EXPECT_THAT(buttonsOf(game), ElementsAre("play-etc", "buy-coin"));
  game.press("menus/btn-play-etc");
  EXPECT_THAT(buttonsOf(game), ElementsAre("play", "mode-puzzle", "back"));
  game.press("menus/btn-back");
  EXPECT_THAT(buttonsOf(game), ElementsAre("play-etc", "buy-coin"));

  game.finishGame({});
  game.wait(1s);
  EXPECT_THAT(buttonsOf(game), ElementsAre("play"));
  game.press("menus/btn-play");
  EXPECT_THAT(buttonsOf(game), ElementsAre("play-etc", "buy-coin"));
}

TEST(MenuFlow, TheModeGoesRoundAndOutlastsAGame) {
  MenuMachine machine;
  Visit game{machine};
  // Each press goes through the button of the current mode and brings up the next one. Starting
  // from puzzle, four presses go once round and one further, so the game below is played in timed.
  for (const auto* mode : {"puzzle", "timed", "challenge", "puzzle"}) game.press(std::string{"menus/btn-mode-"} + mode);
  game.finishGame({.score = 10});
  game.wait(1s);
  game.press("menus/btn-play");
  EXPECT_TRUE(game.sees("menus/btn-mode-timed"));
  // A new record is at level 1, which adds 1% to the score: 10.1, rounded up to 11.
  EXPECT_EQ(machine.savedUser()["scores"]["timed"], 11);
}

TEST(MenuFlow, OfTwoFingersInThePauseMenuOnlyOneChooses) {
  for (const std::string first : {"play", "retry", "menu"}) {
    for (const std::string second : {"play", "retry", "menu"}) {
      SCOPED_TRACE(testing::Message() << first << " and " << second);
      MenuMachine machine;
      Visit game{machine};
      game.startGame();
      game.pauseGame();
      game.events.clear();
      game.pressBoth("menus/btn-" + first, "menus/btn-" + second);
      // Whichever finger wins, just one of the three choices may be carried out, also when both
      // are on the same button.
      EXPECT_EQ(game.heard("resume") + game.heard("retryBtn") + game.heard("exit"), 1);
      // Either the game goes on or the dashboard is back. If both were true, or neither, the two
      // fingers would have left the menus half way between.
      EXPECT_NE(game.scope().isPlaying, game.sees("menus/bkgr-bar-br"));
    }
  }
}

TEST(MenuFlow, TheMenuButtonSavesTheRecordEachTimeItLeavesAGame) {
  MenuMachine machine;
  Visit game{machine};
  // The two values differ, so the second round cannot pass on what the first one saved.
  for (const int exp : {17, 29}) {
    game.startGame();
    game.pauseGame();
    game.user().exp = exp;  // Nothing else would save this.
    game.press("menus/btn-menu");
    EXPECT_EQ(machine.savedUser()["exp"], exp);
  }
}

TEST(MenuFlow, PlayStartsOneGameAndNothingOpensBehindIt) {
  // In the first case both fingers are on the play button itself.
  for (const auto* other : {"menus/btn-play", "menus/icon-settings", "menus/bar-soft-currency"}) {
    SCOPED_TRACE(other);
    MenuMachine machine;
    Visit game{machine};
    game.pressBoth("menus/btn-play", other);
    EXPECT_EQ(game.heard("onPlayButton"), 1);
    EXPECT_EQ(game.heard("settingsBtn") + game.heard("softCurrencyBtn"), 0);
  }
}

TEST(MenuFlow, ASuspendWhileThePauseMenuLeavesNeverHidesItFromAPausedGame) {
  for (const auto* button : {"menus/btn-play", "menus/btn-retry"}) {
    for (const int frames : {0, 3, 6, 13, 15, 25}) {
      SCOPED_TRACE(testing::Message() << button << " + " << frames);
      MenuMachine machine;
      Visit game{machine};
      game.startGame();
      game.pauseGame();
      ASSERT_TRUE(game.tap(button));
      game.step(frames);
      game.pauseGame();
      // Depending on the frame, the second pause may take hold or not, and both are accepted. What
      // counts is that the menu is seen exactly when the game is paused, as otherwise the player
      // would have no way on.
      ASSERT_EQ(game.scope().isPaused, game.sees("menus/txt-pause"));
      if (game.scope().isPaused) game.press("menus/btn-play");
      EXPECT_FALSE(game.scope().isPaused);
      EXPECT_THAT(buttonsOf(game), IsEmpty());
    }
  }
}

TEST(MenuFlow, TheFreezeOfASpecialShowsNoMenu) {
  MenuMachine machine;
  Visit game{machine};
  game.startGame();
  game.scope().send(gameplay::Pause{.skipMenu = true, .special = true});
  // Leaves a menu the time to appear, so that the checks do not pass merely because they look too
  // early.
  game.wait(400ms);
  EXPECT_THAT(buttonsOf(game), IsEmpty());
  EXPECT_FALSE(game.sees("menus/txt-pause"));
}

TEST(SoundSwitches, AreSharedByBothBoardsAndSaved) {
  MenuMachine machine;
  {
    // This block ends the first run before another starts on the same machine, so the second has
    // to take both switches from what outlived the first.
    Visit game{machine};
    game.press("menus/icon-settings");
    game.press("menus/btn-switch-on");  // The frontmost is the music's.
    EXPECT_EQ(machine.savedUser()["music"], 0);
    EXPECT_EQ(machine.audio.volumes[0], 0);
    game.press("menus/btn-quit");

    game.startGame();
    game.pauseGame();
    // The one switch that is off is the music's, turned off on the settings board. That leaves a
    // single switch on, so the next press can only reach the sound effects.
    EXPECT_EQ(game.count("menus/btn-switch-off"), 1);
    game.press("menus/btn-switch-on");
    EXPECT_EQ(machine.savedUser()["sfx"], 0);
    game.press("menus/icon-settings");
    EXPECT_FALSE(game.sees("menus/txt-settings")) << "the button is dimmed in a pause";
  }
  Visit game{machine};
  game.press("menus/icon-settings");
  EXPECT_EQ(game.count("menus/btn-switch-off"), 2);
}

}  // namespace
}  // namespace zumbalo::test
