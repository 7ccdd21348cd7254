/*
 * Soaks the menus in random input that can be repeated: the seed fixes the starting conditions and
 * every roll of the dice, so the seed in a failure's trace is enough to replay it.
 */
#include "menus/Visit.h"

namespace zumbalo::test {
namespace {

/// Taps whatever is on the screen, with two fingers and suspends in between, and then looks for the way to a game.
TEST(Fidget, NoTappingLeadsToADeadEnd) {
  for (int seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    MenuMachine machine{{{"softCurrency", 500}, {"hardCurrency", 20}}, {{"disableSocial", seed % 2 == 0}}};
    Visit game{machine};
    engine::SeededRandom dice(seed);
    // Remainders 0 and 1 of the seed by 4 start after a finished game, and even seeds disable the
    // social menu, so the four remainders cover all four combinations.
    if (seed % 4 < 2) game.finishGame({.score = 5000});

    for (int turn = 0; turn < 150; ++turn) {
      std::vector<engine::Thing> targets = game.look();
      std::erase_if(targets, [](const engine::Thing& thing) {
        return !thing.name.starts_with("menus/btn-") && !thing.name.starts_with("menus/icon-");
      });
      if (targets.empty() || dice.between(1, 8) == 1) game.suspend();
      for (int finger = dice.between(1, 2); finger > 0 && !targets.empty(); --finger) {
        // The dice count from 1, hence the minus one. Both fingers may draw the same button.
        const engine::Vec2 place = targets[dice.between(1, static_cast<int>(targets.size())) - 1].bounds.centre();
        game.engine.touches.queue({engine::TouchPhase::Began, finger, place});
        game.engine.touches.queue({engine::TouchPhase::Ended, finger, place});
      }
      game.step(dice.between(1, 20));
    }

    const auto isInPlay = [&game] { return game.scope().isPlaying && !game.scope().isPaused; };
    game.wait(2s);
    for (int tries = 0; tries < 10 && !isInPlay(); ++tries) {
      for (const auto* way : {"OK", "menus/btn-get", "menus/btn-quit", "menus/btn-play-etc", "menus/btn-play"}) {
        // What is drawn last lies in front, so an alert is answered through its last item before
        // the next way is tried.
        if (game.engine.dialogs.isAlertShown()) game.press(game.look().back().name);
        if (game.sees(way)) game.press(way);
      }
    }
    ASSERT_TRUE(isInPlay()) << "stuck with " << game.look().back().name << " in front";
    EXPECT_FALSE(std::ranges::any_of(game.look(), [](auto& thing) { return thing.name.starts_with("menus/bkgr"); }));
  }
}

}  // namespace
}  // namespace zumbalo::test
