#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Task.h"
#include "gameplay/objects/Flight.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Magnet;
class Scope;

/// A ring. It springs from the crate, bounces once on the ground and is collected by the bush.
class Coin : public shell::Poolable {
public:
  Coin(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const Magnet& ringMagnet);

  void show();
  void hide();
  void collide(const Contact& contact);
  void pause();
  void resume();

  const Motion& motion() const { return course; }
  /// In the play layer. A collected ring keeps the place where it was caught.
  engine::Vec2 position() const { return ring.position(); }

private:
  void move();

  shell::Context& context;
  Scope& scope;
  const Magnet& magnet;
  engine::Sprite ring;
  Motion course;
  int framesFlown = 0;
  engine::Task moving;
};

}  // namespace zumbalo::gameplay
