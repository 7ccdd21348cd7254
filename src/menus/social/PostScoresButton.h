#pragma once

#include <optional>

#include "engine/events/Dispatcher.h"
#include "ui/widgets/ButtonRect.h"

namespace zumbalo::menus {

struct PostScore {
  static constexpr engine::EventId id{"onGameEvent", "postScore"};
  std::optional<int> level;
};

/// A plain button that asks for the score to be posted. It is shown from the start.
class PostScoresButton : public ui::ButtonRect {
public:
  PostScoresButton(shell::Context& services, engine::Group& disp, engine::Dispatcher& scope);

  /// Says that the score is on its way...
  void action() { setLabel("posting score..."); }
  /// ...and, afterwards, that another can be posted.
  void setDefault() { setLabel("post score"); }

  std::optional<int> level;

private:
  void setLabel(std::string_view text);

  engine::Subscription serverEvents;
};

}  // namespace zumbalo::menus
