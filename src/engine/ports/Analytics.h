/*
 * Declares the interface for starting analytics with a key and logging named events, whose
 * parameters may be flags, whole numbers, texts or maps of whole numbers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zumbalo::engine {

using AnalyticsValue = std::variant<bool, std::int64_t, std::string, std::map<std::string, std::int64_t>>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

/// The analytics service's plug-in. It reports nothing back.
class Analytics {
public:
  virtual ~Analytics() = default;

  virtual void start(std::string_view apiKey) = 0;
  virtual void logEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

}  // namespace zumbalo::engine
