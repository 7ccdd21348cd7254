#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/events/Dispatcher.h"

namespace zumbalo::shell {

using AnalyticsValue = std::variant<bool, std::int64_t, std::string, std::map<std::string, std::int64_t>>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

/// Reports something that the player did. Sent on `app`.
struct LogEvent {
  static constexpr engine::EventId id{"onAnalyticsEvent", "logEvent"};
  std::string msg;
  AnalyticsParams params;
};

}  // namespace zumbalo::shell
