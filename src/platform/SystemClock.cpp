/*
 * Takes the machine's time in whole seconds and, for the local time, splits it by the machine's
 * time zone into day and hour.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace zumbalo::platform {

std::int64_t SystemClock::now() const { return std::time(nullptr); }

engine::LocalTime SystemClock::localTime() const {
  const std::time_t seconds = now();
  std::tm local{};
  localtime_r(&seconds, &local);
  return {.day = local.tm_mday, .hour = local.tm_hour};
}

}  // namespace zumbalo::platform
