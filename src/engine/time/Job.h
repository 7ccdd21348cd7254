#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>

#include "engine/time/Ease.h"
#include "engine/time/Millis.h"

namespace zumbalo::engine {

class Clock;
class Node;

/// One stretch of a job: numbers move for a time, and then a function is called. Any of the three may be absent.
struct Step {
  struct Track {
    double* value;
    double from;
    double to;
  };

  void add(double& value, double target) { tracks.at(trackCount++) = {&value, value, target}; }
  /// Takes the numbers as they stand as the start of the way.
  void begin();
  void apply(double fraction) const;

  Millis duration{};
  Easing easing = ease::linear;
  std::array<Track, 8> tracks{};
  std::size_t trackCount = 0;
  std::function<void()> call;
};

/// The clock's record of a timer, a tween or a frame callback. Records are reused, so that play allocates nothing.
struct Job {
  Millis due() const { return stepStart + current->duration; }
  bool isRunning() const { return isLive && !isPaused; }
  bool hasStep() const { return current != steps.end(); }

  Clock* clock = nullptr;
  std::uint64_t ticket = 0;  ///< Tells this use of the record from earlier ones.
  bool isLive = false;
  bool isPaused = false;
  bool repeats = false;
  Millis stepStart{};
  Millis pausedAt{};
  std::list<Step> steps;
  std::list<Step>::iterator current = steps.end();
  Node* node = nullptr;     ///< What a tween of a pose moves.
  double* value = nullptr;  ///< What a tween of one number moves.
};

}  // namespace zumbalo::engine
