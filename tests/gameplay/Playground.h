#pragma once

#include "gameplay/Background.h"
#include "gameplay/Collision.h"
#include "gameplay/Field.h"
#include "gameplay/Goal.h"
#include "gameplay/Scope.h"
#include "gameplay/Spawn.h"
#include "gameplay/effects/Explosion.h"
#include "gameplay/effects/Leaf.h"
#include "gameplay/effects/Sparkle.h"
#include "gameplay/objects/Coins.h"
#include "gameplay/player/Player.h"
#include "support/Rig.h"

namespace zumbalo::test {

/// The play field with no HUD and no menus, so that nothing is thrown and no game ends unless the test says so.
class Playground : public Rig {
public:
  explicit Playground(const engine::Screen& screen = wideScreen) : Rig(screen) {
    background.follow(player.group);
    player.watch(collision);
  }

  /// Starts a game, and waits until the ape stands in the middle of the branch.
  void start(shell::GameMode mode = shell::GameMode::Puzzle) {
    scope.mode = mode;
    scope.send(gameplay::Init{.mode = mode});
    scope.send(gameplay::Start{});
    wait(1100ms);
    events.clear();
  }

  void buy(shell::Item item) { scope.send(gameplay::BuyItems{.item = item}); }

  /// Throws an object that meets whatever is at this place in the next step.
  gameplay::BounceObject& put(shell::SpawnKind kind, engine::Vec2 place) {
    return objects.show(kind, {{.x = place.x, .y = place.y, .xVelocity = 2}});
  }

  gameplay::Field field() { return {scope, objects, player, collision}; }

  static constexpr engine::Vec2 onBush{40, 60};
  static constexpr engine::Vec2 inCrate{215, 70};
  static constexpr engine::Vec2 belowScreen{-150, 260};

  gameplay::Scope scope{withExplosions(context)};
  gameplay::Background background{context, scope};
  gameplay::Sparkles sparkles{context, background.fogr, scope};
  gameplay::Explosions explosions{context, background.fogr, scope};
  gameplay::Player player{context, background.group, scope};
  gameplay::Coins coins{context, background.fogr, scope, player.group};
  gameplay::Leaves leaves{context, background.fogr, scope};
  gameplay::ObjectPools objects{context, background.fogr, scope};
  gameplay::Spawn spawn{context, scope, objects};
  gameplay::Goal goal{context, background.fogr, scope};
  gameplay::Collision collision{context, background.fogr, scope, player, goal};

private:
  static shell::Context& withExplosions(shell::Context& services) {
    services.sprites.loadSheet("explosion");
    return services;
  }
};

}  // namespace zumbalo::test
