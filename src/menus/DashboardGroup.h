#pragma once

#include "engine/events/Dispatcher.h"
#include "engine/scene/Group.h"
#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::menus {

/// The group that holds every menu, and all that a menu is built with.
class DashboardGroup : public engine::Group {
public:
  /// The menus' middle line, a little above the centre of the screen to leave room for the status bar.
  static constexpr double yShow = -16.5;

  DashboardGroup(shell::Context& services, gameplay::Scope& scene)
      : Group(scene.group, engine::hidden), context(services), scope(scene), events(services.engine.trace) {}

  /// The big board of the main menu, the pause screen and the game-over screen.
  engine::FrameRef board() const {
    return context.sprites.frame(context.globals.isTall ? "menus/bkgr-menu-wide" : "menus/bkgr-menu");
  }
  /// Picks a measure by the shape of the screen.
  double byScreen(double normal, double tall) const { return context.globals.isTall ? tall : normal; }

  shell::Context& context;
  gameplay::Scope& scope;
  /// Carries "onDashboardEvent", between the shop's lists, rows and overlays.
  engine::Dispatcher events;
};

}  // namespace zumbalo::menus
