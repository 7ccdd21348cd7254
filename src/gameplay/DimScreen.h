#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Shape.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// What darkens a landscape behind the play: during the tutorial, a frenzy and the freeze of a special.
class DimScreen {
public:
  DimScreen(shell::Context& services, engine::Group& landscape, Scope& scope);

  bool isVisible() const { return screen.isVisible; }
  void animScreenIn();
  /// Does nothing while it is hidden.
  void animScreenOut();

private:
  void hide();

  shell::Context& context;
  engine::Rect screen;
  engine::Task fade;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
