#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Sprite.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// One blast, played once.
class Explosion : public shell::Poolable {
public:
  Explosion(shell::Context& context, engine::Group& playLayer);

  void show(engine::Vec2 place);
  void hide();
  void pause() { explosion.pause(); }
  void resume() { explosion.play(); }

private:
  engine::Sprite explosion;
};

/// Sets off a blast wherever a bomb meets the bush.
class Explosions {
public:
  Explosions(shell::Context& context, engine::Group& playLayer, Scope& scope);

private:
  shell::Pool<Explosion> pool;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
