#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// Pulls the rings toward the player for a while after a magnet has landed in the crate.
class Magnet {
public:
  Magnet(shell::Context& services, Scope& gameScope, const engine::Node& playerGroup);

  /// How far a ring at this place is drawn in one frame.
  engine::Vec2 pullAt(engine::Vec2 place) const;

private:
  void activeMagnet();

  shell::Context& context;
  Scope& scope;
  const engine::Node& player;
  double strength = 0;  ///< Units a frame, at no distance.
  engine::Task magnetTimer;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
