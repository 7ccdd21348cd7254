#pragma once

#include "engine/time/Millis.h"

namespace zumbalo::platform {

/// Turns the time that passes between two frames into whole steps, 60 a second at any refresh rate.
class StepPacer {
public:
  /// After a longer stall the game goes on from where it was.
  static constexpr int mostStepsAtOnce = 4;

  int stepsFor(engine::Millis elapsed);
  /// From the last call of `stepsFor`.
  engine::Millis untilNextStep() const { return engine::stepTime - owed; }

private:
  /// Time that has passed and has not been stepped. Slightly below 0 after a step that was taken early.
  engine::Millis owed{};
};

}  // namespace zumbalo::platform
