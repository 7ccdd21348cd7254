#pragma once

#include <chrono>

namespace zumbalo {
using namespace std::chrono_literals;  // 250ms reads well everywhere.
}  // namespace zumbalo

namespace zumbalo::engine {

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int stepsPerSecond = 60;
inline constexpr Millis stepTime{1000.0 / stepsPerSecond};

/// How many steps a time takes. Not rounded.
constexpr double framesIn(Millis time) { return time.count() * stepsPerSecond / 1000; }

}  // namespace zumbalo::engine
