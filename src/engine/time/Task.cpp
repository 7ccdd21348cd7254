/*
 * Lets game code hold, pause and cancel the clock's jobs, and build them up as chains. A handle is
 * a pointer to a reusable record plus the ticket of one use, and the two are compared before the
 * record is touched, so a handle may outlast its job but not be used after the clock is gone. The
 * chain calls skip that null check and belong right after the tween is started.
 */
#include "engine/time/Task.h"

#include <cassert>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace zumbalo::engine {

Task::Task(Job& started) : job(&started), ticket(started.ticket) {}

// The source is emptied, so that cancelling it later does not end the job.
Task::Task(Task&& other) noexcept : job(std::exchange(other.job, nullptr)), ticket(other.ticket) {}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    // The job held so far ends here, before the new one is taken over.
    cancel();
    job = std::exchange(other.job, nullptr);
    ticket = other.ticket;
  }
  return *this;
}

Job* Task::liveJob() const { return job != nullptr && job->ticket == ticket && job->isLive ? job : nullptr; }

void Task::cancel() {
  // Only a mark: the clock still owns the record, so a callback can cancel its own task while it
  // runs.
  if (Job* live = liveJob()) live->isLive = false;
  job = nullptr;
}

void Task::pause() {
  Job* live = liveJob();
  if (live == nullptr || live->isPaused) return;
  live->isPaused = true;
  live->pausedAt = live->clock->now();
}

void Task::resume() {
  Job* live = liveJob();
  if (live == nullptr || !live->isPaused) return;
  live->isPaused = false;
  // Shifts the start by the length of the pause. A 100 ms step begun at 0, paused at 30 and
  // resumed at 500 now starts at 470 and ends at 570.
  live->stepStart += live->clock->now() - live->pausedAt;
}

Tween Tween::to(const Pose& pose, Millis time, Easing easing) && {
  Job& chain = *liveJob();
  assert(chain.node != nullptr);
  Step& step = chain.clock->addStep(chain, time, easing);
  // A step has room for eight numbers, and `add` throws beyond that.
  chain.node->forEachNumber(pose, [&step](double& value, double target) { step.add(value, target); });
  return std::move(*this);
}

Tween Tween::toValue(double target, Millis time, Easing easing) && {
  Job& chain = *liveJob();
  assert(chain.value != nullptr);
  chain.clock->addStep(chain, time, easing).add(*chain.value, target);
  return std::move(*this);
}

Tween Tween::wait(Millis time) && {
  Job& chain = *liveJob();
  chain.clock->addStep(chain, time);
  return std::move(*this);
}

Tween Tween::then(std::function<void()> call) && {
  if (call) {
    Job& chain = *liveJob();
    // The call joins the last step if that has none. A second `then` in a row gets a step of no
    // length, so both run, in order.
    if (chain.steps.empty() || chain.steps.back().call) chain.clock->addStep(chain, 0ms);
    chain.steps.back().call = std::move(call);
  }
  return std::move(*this);
}

Tween Tween::repeat() && {
  Job& chain = *liveJob();
  chain.repeats = true;
  // A chain that took no time would never let the step end.
  Millis total{};
  for (const Step& step : chain.steps) total += step.duration;
  // A chain of 0.4 ms is given a wait of 0.6 ms.
  if (total < 1ms) chain.clock->addStep(chain, 1ms - total);
  return std::move(*this);
}

void Tasks::operator+=(Task task) {
  // Clears out finished tasks on each addition, so that the list does not grow without end.
  std::erase_if(held, [](const Task& each) { return !each; });
  held.push_back(std::move(task));
}

void Tasks::pause() {
  for (Task& task : held) task.pause();
}

void Tasks::resume() {
  for (Task& task : held) task.resume();
}

}  // namespace zumbalo::engine
