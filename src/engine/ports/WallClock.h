#pragma once

#include <cstdint>

#include "engine/time/Millis.h"

namespace zumbalo::engine {

struct LocalTime {
  int day = 1;   ///< Of the month, from 1.
  int hour = 0;  ///< 0 to 23.
};

/// The time of day, as opposed to the game's own clock.
class WallClock {
public:
  virtual ~WallClock() = default;

  /// Whole seconds since the epoch.
  virtual std::int64_t now() const = 0;
  virtual LocalTime localTime() const = 0;
  /// Time since the process started. It never runs backward.
  virtual Millis uptime() const = 0;
};

}  // namespace zumbalo::engine
