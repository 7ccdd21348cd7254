#pragma once

#include "gameplay/Scope.h"
#include "gameplay/hud/HudEvents.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {

/// What every widget of the HUD is built on: the group it draws in and the dispatcher on which the HUD talks to it.
class HudLayer : public engine::Dispatcher {
public:
  /// The margins from the edges of the screen.
  static constexpr double xBorder = 15;
  static constexpr double yBorder = 15;

  HudLayer(shell::Context& services, Scope& scene)
      : Dispatcher(services.engine.trace), context(services), scope(scene), group(scene.group, engine::hidden) {}

  double left() const { return -context.globals.sW; }
  double right() const { return context.globals.sW; }
  double top() const { return -context.globals.sH; }
  double bottom() const { return context.globals.sH; }

  shell::Context& context;
  Scope& scope;
  /// Its origin is the centre of the screen.
  engine::Group group;
};

}  // namespace zumbalo::gameplay
