/*
 * Plays game over menus in a row and notes when the rating question appears and what ends it.
 */
#include <gmock/gmock.h>

#include "app/SceneGame.h"
#include "online/Services.h"
#include "support/Game.h"

namespace zumbalo::test {
namespace {

TEST(Rating, IsAskedAfterEverySeventhGameUntilGivenAndAlwaysByItsButton) {
  Machine machine;
  Game game(machine, {.loadScene = shell::LoadScene::Menu});
  gameplay::Scope& scope = game.app.scene()->scope;

  std::vector<int> asked;
  for (int played = 1; played <= 21; ++played) {
    scope.send(gameplay::ShowGameOverMenu{});
    // Game 7 is answered with "Not Now" and game 14 with "Rate It". Game 21 would be the next
    // turn, but `tap` finds no button because the game is rated by then.
    if (game.tap(played < 14 ? "Not Now" : "Rate It")) asked.push_back(played);
  }
  EXPECT_THAT(asked, testing::ElementsAre(7, 14));
  EXPECT_THAT(machine.browser.opened, testing::ElementsAre("https://store.example.com/app/zumbalo"));
  EXPECT_TRUE(Rig(machine).context.data.user.gameRated);

  scope.send(gameplay::RateMeButton{});
  EXPECT_TRUE(game.sees("Rate It"));
}

}  // namespace
}  // namespace zumbalo::test
