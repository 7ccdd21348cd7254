#pragma once

#include "engine/ports/WallClock.h"

namespace zumbalo::platform {

/// The machine's own time and time zone. Its uptime counts from when it was made.
class SystemClock : public engine::WallClock {
public:
  std::int64_t now() const override;
  engine::LocalTime localTime() const override;
  engine::Millis uptime() const override { return std::chrono::steady_clock::now() - start; }

private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace zumbalo::platform
