#pragma once

#include <string>

#include "engine/events/Dispatcher.h"
#include "engine/ports/Analytics.h"

namespace zumbalo::shell {

using engine::AnalyticsParams;
using engine::AnalyticsValue;

/// Reports something that the player did. Sent on `app`.
struct LogEvent {
  static constexpr engine::EventId id{"onAnalyticsEvent", "logEvent"};
  std::string msg;
  AnalyticsParams params;
};

}  // namespace zumbalo::shell
