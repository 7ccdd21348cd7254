#include "platform/StepPacer.h"

#include <algorithm>
#include <cmath>

namespace zumbalo::platform {
namespace {

/// How far out of time the game may run in order to take whole steps. Without it, a frame that ends near the edge of a
/// step would take one step too few and the next one too many, over and over, on a display that runs at the game's own
/// rate or at a whole fraction of it.
constexpr engine::Millis slack = 4ms;

}  // namespace

int StepPacer::stepsFor(engine::Millis elapsed) {
  owed += elapsed;
  const double steps = std::floor(std::max((owed + slack) / engine::stepTime, 0.0));
  owed -= steps * engine::stepTime;
  return static_cast<int>(std::min<double>(steps, mostStepsAtOnce));
}

}  // namespace zumbalo::platform
