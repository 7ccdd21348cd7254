/*
 * Pins down when the title picture gives way to the menu: a touch that began too early does
 * nothing, a later one is reported once, and a launch straight into a game skips the picture.
 */
#include <gtest/gtest.h>

#include "support/Game.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::string_view title = "Images/title-zumbalo.png";
constexpr engine::Vec2 anywhere{5, 150};

TEST(TitleScreen, TheFirstTouchThatBeginsAfterItsFadeBringsTheMenu) {
  test::Fakes machine;
  test::Game game{machine, {.loadScene = shell::LoadScene::Menu}};
  game.down(anywhere);
  game.wait(500ms);
  game.up(anywhere);
  EXPECT_TRUE(game.sees(title));
  EXPECT_EQ(game.heard("onTitleScreenTouch"), 0);

  game.tapAt(anywhere);
  // The second tap lands on a title that is already leaving, so it must not be reported again.
  game.tapAt(anywhere);
  game.wait(450ms);
  EXPECT_EQ(game.heard("onTitleScreenTouch"), 1);
  EXPECT_FALSE(game.sees(title));
}

TEST(TitleScreen, ALaunchIntoAGameNeitherShowsItNorLosesTouchesToIt) {
  test::Fakes machine;
  test::Game game{machine, {.loadScene = shell::LoadScene::Game}};
  game.wait(1s);
  game.tapAt(anywhere);
  EXPECT_FALSE(game.sees(title));
  EXPECT_EQ(game.heard("onTitleScreenTouch"), 0);
}

}  // namespace
}  // namespace zumbalo::gameplay
