#pragma once

#include <cstddef>
#include <optional>

#include "engine/ports/Analytics.h"
#include "engine/ports/Files.h"

namespace zumbalo::platform {

/// Stands in for the analytics service: a line of JSON an event, in a file in the documents folder.
/// When the file is full, its older half goes.
class AnalyticsFile : public engine::Analytics {
public:
  static constexpr std::string_view filename = "analytics.jsonl";
  static constexpr std::size_t maxBytes = 256 << 10;

  explicit AnalyticsFile(engine::Files& folders) : files(folders) {}

  void start(std::string_view apiKey) override;
  void logEvent(std::string_view name, const engine::AnalyticsParams& params) override;

private:
  engine::Files& files;
  std::optional<std::size_t> size;  ///< Of the file; unset until the start.
};

}  // namespace zumbalo::platform
