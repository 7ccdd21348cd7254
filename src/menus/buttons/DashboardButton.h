#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "menus/DashboardGroup.h"
#include "ui/Button.h"

namespace zumbalo::menus {

/// One of the round buttons at the right edge of the board.
class DashboardButton : public ui::Button {
public:
  static constexpr auto usualTime = 500ms;  ///< For an event that brings no time of its own.
  static constexpr auto shrinkTime = 250ms;

  /// `place` is measured from the menus' middle line.
  DashboardButton(DashboardGroup& dashboard, std::string_view frame, engine::Vec2 place);

protected:
  /// Shrinks away in front of the board that leaves with it.
  void animOut(const ui::ButtonTiming& timing = {.time = shrinkTime});
  /// Swells at once and settles back. It takes touches from then on.
  void spring(engine::Millis time);
  /// Pops in a little after the main menu's board, or at once where that has no delay.
  void followBoard(const gameplay::TitleScreenTouch& event, engine::Millis lag);
  /// Leaves the running game, or the one that has ended, for the main menu.
  void leaveGame(engine::Millis time, std::optional<engine::Millis> delay = {});

  gameplay::Scope& scope;
  engine::Image btn;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
