#pragma once

#include "engine/events/Dispatcher.h"
#include "ui/widgets/ButtonRect.h"

namespace zumbalo::app {

/// The player's record has been put back to its default. Sent among the development menu's controls.
struct ClearData {
  static constexpr engine::EventId id{"onScopeEvent", "clearData"};
};

/// A control of the development menu: white, or blue while it is lit.
class DebugButton : public ui::ButtonRect {
public:
  DebugButton(shell::Context& services, engine::Group& disp, std::string_view text, engine::Size size,
              engine::Vec2 home);

  void setLit(bool isLit);
};

}  // namespace zumbalo::app
