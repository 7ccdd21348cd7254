#pragma once

#include "engine/events/Subscription.h"
#include "engine/ports/Plugins.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// The online services that there is one of. Making it sends the configuration sync.
class Online {
public:
  Online(shell::Context& services, const engine::Plugins& libraries);

  /// Sets up the ad networks and analytics, once the configuration is settled.
  void start();

  const engine::Plugins plugins;

private:
  shell::Context& context;
  engine::Subscription untilTheSyncExists;
};

}  // namespace zumbalo::online
