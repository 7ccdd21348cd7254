#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// The crate. Its back is behind all that flies and its front is before it, so a catch drops in between.
class Goal {
public:
  Goal(shell::Context& services, engine::Group& playLayer, Scope& scope);

  void hide() { front.isVisible = back.isVisible = false; }

  /// Its drawn left edge and its y make the catch window.
  engine::Image front;

private:
  void show();
  void animPopIn();
  void animGoal();

  shell::Context& context;
  engine::Image back;
  engine::Tasks scaling;
  engine::Task stayingInFront;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
