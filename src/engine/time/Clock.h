#pragma once

#include <deque>
#include <vector>

#include "engine/time/Job.h"
#include "engine/time/Task.h"

namespace zumbalo::engine {

/// The game's own time. It moves in fixed steps and runs the timers, the tweens and the frame callbacks.
///
/// Timers and the ends of tweens fire in order of due time, and `now` is that due time while they do. So what they
/// start counts from there, and a chain of short timers takes exactly the sum of its times.
class Clock {
public:
  Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  Millis now() const { return time; }
  /// How many steps have been begun.
  std::int64_t frame() const { return frameCount; }

  Task after(Millis delay, std::function<void()> call);
  Task every(Millis period, std::function<void()> call);

  /// The node, or the number, must outlive the tween.
  Tween tween(Node& node);
  Tween tween(double& value);
  /// A chain of nothing but `wait` and `then`.
  Tween sequence();

  /// Frame callbacks run in the order in which they were added. One added by another first runs in the next step.
  Task eachFrame(std::function<void()> call);
  /// For sprites: runs after all frame callbacks.
  Task eachAnimationFrame(std::function<void()> call);

  /// Timers and tweens, then frame callbacks, then sprite animation.
  void step();

private:
  friend class Tween;

  using Queue = std::vector<Job*>;

  Job& start(Queue& queue);
  Task startCallback(Queue& queue, std::function<void()> call);
  Step& addStep(Job& job, Millis duration, Easing easing = ease::linear);
  Job* firstDueBy(Millis limit) const;
  void finishStep(Job& job);
  void moveTweens();
  static void runCallbacks(const Queue& queue);
  void recycleEnded(Queue& queue);

  Millis time{};
  std::int64_t frameCount = 0;
  std::uint64_t ticketCount = 0;
  std::deque<Job> jobs;
  Queue timed;
  Queue frameCallbacks;
  Queue animations;
  Queue spareJobs;
  std::list<Step> spareSteps;
};

}  // namespace zumbalo::engine
