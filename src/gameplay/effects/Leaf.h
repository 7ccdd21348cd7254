#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// A leaf that flies out to one side, turns over, and swings back as it sinks and fades. A pause does not hold it.
class Leaf : public shell::Poolable {
public:
  Leaf(shell::Context& services, engine::Group& playLayer);

  void animHit(engine::Vec2 place);
  void hide();

private:
  void face(int side);
  void swingBack(int side, int distance);

  shell::Context& context;
  engine::Group& layer;
  engine::Image leaf;
  engine::Task flight;
  engine::Task fade;
};

/// Knocks a leaf off the bush at every bounce.
class Leaves {
public:
  Leaves(shell::Context& context, engine::Group& playLayer, Scope& scope);

private:
  shell::Pool<Leaf> pool;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
