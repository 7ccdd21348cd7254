#pragma once

#include <functional>

#include "engine/events/Subscription.h"
#include "shell/documents/AlertRecord.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// Shows alert records as the system's alerts, and acts on the button that is pressed.
/// Keep it as a member: once it has gone, the buttons of its alerts only close them.
class Alert {
public:
  using Listener = std::function<void(const shell::AlertCallback&)>;

  explicit Alert(shell::Context& services) : context(services) {}

  /// Returns at once. A button with a `url` opens it; one with a `cbk` hands that to the listener.
  void show(const shell::AlertRecord& record, Listener listener = {});

private:
  shell::Context& context;
  engine::Listeners answers;
};

}  // namespace zumbalo::ui
