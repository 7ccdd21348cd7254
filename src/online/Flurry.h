#pragma once

#include "engine/events/Subscription.h"
#include "engine/ports/Analytics.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// Forwards every `shell::LogEvent` to the analytics service, if the configuration has that switched on.
class Flurry {
public:
  Flurry(shell::Context& context, engine::Analytics& api);

private:
  engine::Subscription forwarding;
};

}  // namespace zumbalo::online
