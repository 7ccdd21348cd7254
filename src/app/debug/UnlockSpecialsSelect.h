#pragma once

#include <deque>

#include "app/debug/DebugButton.h"

namespace zumbalo::app {

/// A row of numbered buttons, each of which writes its special-unlock level into the player's record.
class UnlockSpecialsSelect {
public:
  UnlockSpecialsSelect(shell::Context& services, engine::Group& disp, engine::Dispatcher& scope, engine::Vec2 place);

private:
  void select(int value);
  /// Lights the button of that number, if there is one, and no other.
  void mark(int value);

  shell::Context& context;
  engine::Group group;
  engine::Text txt;
  std::deque<DebugButton> buttons;
  engine::Subscription onClearData;
};

}  // namespace zumbalo::app
