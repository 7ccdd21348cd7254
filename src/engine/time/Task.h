#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Pose.h"
#include "engine/time/Ease.h"
#include "engine/time/Millis.h"

namespace zumbalo::engine {

struct Job;

/// Keeps a timer, a tween or a frame callback going. Destroying it or assigning over it cancels, also from inside
/// the callback. On a task that has ended, or never began, every operation does nothing.
class [[nodiscard]] Task {
public:
  Task() = default;
  explicit Task(Job& started);
  Task(Task&& other) noexcept;
  Task& operator=(Task&& other) noexcept;
  ~Task() { cancel(); }

  void cancel();
  void pause();
  void resume();

  /// True from its start to its end, paused or not. It is already false inside its last callback.
  explicit operator bool() const { return liveJob() != nullptr; }

protected:
  Job* liveJob() const;

private:
  Job* job = nullptr;
  std::uint64_t ticket = 0;
};

/// A task that is written as a chain of steps, each of which starts where and when the last one ended:
///
///     pop = clock.tween(group).wait(delay).to({.scl = 1}, 500ms, ease::outBack).then([this] { enable(); });
class [[nodiscard]] Tween : public Task {
public:
  using Task::Task;

  /// Moves the tween's node.
  Tween to(const Pose& pose, Millis time, Easing easing = ease::linear) &&;
  /// Moves the tween's number.
  Tween toValue(double target, Millis time, Easing easing = ease::linear) &&;
  Tween wait(Millis time) &&;
  /// An empty function is skipped.
  Tween then(std::function<void()> call) &&;
  /// Runs the whole chain again and again.
  Tween repeat() &&;
};

/// Tasks that are paused, resumed and cancelled together.
class Tasks {
public:
  Tasks() { held.reserve(usualCount); }

  void operator+=(Task task);

  void cancel() { held.clear(); }
  void pause();
  void resume();

private:
  static constexpr std::size_t usualCount = 8;

  std::vector<Task> held;
};

}  // namespace zumbalo::engine
