#pragma once

#include "gameplay/hud/Hud.h"
#include "gameplay/objects/ObjectPools.h"
#include "support/Rig.h"

namespace zumbalo::test {

/// The HUD with no field but the objects that its events speak of, which the test throws, catches and loses by hand.
class HudRig : public Rig {
public:
  void start(shell::GameMode mode = shell::GameMode::Puzzle) {
    scope.send(gameplay::Init{.mode = mode});
    scope.send(gameplay::Start{});
  }

  void retry(shell::GameMode mode = shell::GameMode::Puzzle) {
    scope.send(gameplay::Reset{});
    start(mode);
  }

  void score(int points = 10, shell::SpawnKind kind = shell::SpawnKind::Fruit) {
    scope.send(gameplay::ObjectGoal{landed(kind), points});
  }

  void miss() { scope.send(gameplay::Dead{landed(shell::SpawnKind::Fruit)}); }

  /// An object whose flight has ended at (30, 0).
  gameplay::BounceObject& landed(shell::SpawnKind kind) {
    gameplay::BounceObject& object = objects.show(kind, {{.x = 30}});
    object.hide();
    return object;
  }

  /// The centres of all things of this name, back to front, from the centre of the screen.
  std::vector<engine::Vec2> placesOf(std::string_view name) const {
    std::vector<engine::Vec2> places;
    for (const engine::Thing& thing : look()) {
      if (thing.name == name) places.push_back(centre.contentToLocal(thing.bounds.pointAt(engine::anchors::centre)));
    }
    return places;
  }

  int upgrade(shell::Upgrade kind) const { return context.data.effectOf(kind).startvalue; }

  gameplay::Scope scope{context};
  gameplay::Hud hud{context, scope};
  gameplay::ObjectPools objects{context, centre, scope};
};

}  // namespace zumbalo::test
