#include "platform/StepPacer.h"

#include <algorithm>
#include <cmath>

namespace zumbalo::platform {
namespace {

/// How far out of time the game may run in order to take exactly one step. Without it, a frame that ends near the edge
/// of a step would take none and the next two, over and over, on a display that runs at the game's own rate.
constexpr engine::Millis slack = 4ms;

}  // namespace

int StepPacer::stepsFor(engine::Millis elapsed) {
  owed += elapsed;
  const double due = std::floor(std::max(owed / engine::stepTime, 0.0));
  const bool isNearlyOne = owed >= engine::stepTime - slack && owed < 2 * engine::stepTime + slack;
  const double steps = isNearlyOne ? 1 : due;
  owed -= steps * engine::stepTime;
  return static_cast<int>(std::min<double>(steps, mostStepsAtOnce));
}

}  // namespace zumbalo::platform
