/*
 * Drops a fruit beside the wall with the big bush in play and checks that it is done with once the
 * game is over.
 */
#include <gtest/gtest.h>

#include "gameplay/Playground.h"

namespace zumbalo::test {
namespace {

TEST(AfterGameOver, AFruitAgainstTheWallDoesNotBounceOnTheAbandonedBushForEver) {
  Playground game{narrowScreen};
  game.buy(shell::Item::BigBush);
  game.start();
  game.down({400, 100});
  game.wait(2000ms);
  game.put(shell::SpawnKind::Fruit, {230, -50});
  // Shows that the fruit does not reach the goal by itself.
  ASSERT_FALSE(game.until("onObjectGoal", 300));
  game.scope.send(gameplay::GameOver{});
  EXPECT_TRUE(game.until("allFruitCoinOff", 600));
}

}  // namespace
}  // namespace zumbalo::test
