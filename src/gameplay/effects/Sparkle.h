#pragma once

#include "engine/events/Subscription.h"
#include "engine/time/Task.h"
#include "gameplay/effects/Star.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// A small star that flies off and fades.
class Sparkle : public shell::Poolable {
public:
  Sparkle(shell::Context& services, engine::Group& playLayer);

  void show(const engine::Pose& pose);
  void hide();
  /// Appears, and stays.
  void animIn(const engine::Pose& pose) { show(pose); }
  /// Flies out in any direction.
  void animOut(const engine::Pose& from);
  /// Rises and drifts to one side.
  void animOut2(const engine::Pose& from);
  void pause();
  void resume();

private:
  int eitherWay(int least, int most);

  shell::Context& context;
  Star poly;
  engine::Task drift;
  engine::Task trans;
};

/// Sheds sparkles where a ring is collected and behind a golden object.
class Sparkles {
public:
  Sparkles(shell::Context& services, engine::Group& playLayer, Scope& scope);

private:
  void spawn(engine::Vec2 place);

  shell::Context& context;
  shell::Pool<Sparkle> pool;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
