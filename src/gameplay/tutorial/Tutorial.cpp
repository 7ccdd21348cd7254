/*
 * Three lessons are chained by callbacks: each one's end begins the next, and the last one's end
 * closes the tutorial. The first Start event sets the chain going, and a Start sent from here
 * hands over to ordinary play.
 */
#include "gameplay/tutorial/Tutorial.h"

namespace zumbalo::gameplay {
namespace {

constexpr auto handOverDelay = 350ms;

}  // namespace

Tutorial::Tutorial(shell::Context& services, Scope& gameScope, engine::Group& playLayer, const engine::Node& player,
                   ObjectPools& objects)
    : context(services),
      scope(gameScope),
      group(scope.group),
      group2(playLayer),
      touchToMove(context, scope, group, group2, [this] { bounceToBasket.begin(); }),
      bounceToBasket(context, scope, group2, objects, [this] { swipeUp.begin(); }),
      swipeUp(context, scope, group, objects, [this] { end(); }) {
  starting = scope.on<Start>([this, &player] {
    // end sends a Start of its own, which would begin the first lesson again if this still
    // listened.
    starting.cancel();
    touchToMove.begin(player);
  });
}

void Tutorial::end() {
  scope.send(Finish{});
  // Cleared before the new Start goes out 350 ms later, so its listeners already find an ordinary
  // game.
  scope.firstPlay = false;
  context.logEvent("Tutorial Complete");
  handOver = context.clock.after(handOverDelay, [this] { scope.send(Start{.tutorialEnd = true}); });
  group.removeFromParent();
  group2.removeFromParent();
}

}  // namespace zumbalo::gameplay
