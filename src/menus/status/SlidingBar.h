#pragma once

#include "engine/time/Task.h"
#include "menus/DashboardGroup.h"

namespace zumbalo::menus {

/// A bar that slides in from an edge of the screen with every menu, and out again for a game.
class SlidingBar {
protected:
  SlidingBar(DashboardGroup& dashboard, engine::Vec2 shownAt, engine::Vec2 hiddenAt);

  shell::Context& context;
  gameplay::Scope& scope;
  engine::Group group;
  bool isTouchEnabled = false;  ///< Only while it stands still on the screen.
  engine::Listeners listeners;

private:
  void animIn(std::optional<engine::Millis> time = {}, engine::Millis delay = {});
  void animOut(std::optional<engine::Millis> time);
  void hide();

  engine::Vec2 inside;
  engine::Vec2 outside;
  engine::Task trans;
};

}  // namespace zumbalo::menus
