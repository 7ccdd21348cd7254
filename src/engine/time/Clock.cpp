/*
 * Runs chains of steps, held as jobs in queues, against a time that moves by a fixed amount. What
 * falls due is finished first, in order of time; then unfinished tweens are moved to where they
 * stand at the end of the step, and callbacks run last. Ended or cancelled jobs are only marked on
 * the way and are recycled at the very end, so pointers to them hold while callbacks run.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace zumbalo::engine {
namespace {

/// More than the busiest frame of play needs; beyond it the clock grows.
constexpr std::size_t jobsMadeAhead = 1024;

/// Times that differ by less than this are the same time, whatever rounding did to them.
constexpr Millis sameTime{1e-4};

}  // namespace

// The numbers may have changed since the chain was built, so the start is read again when a later
// step or a repeat begins.
void Step::begin() {
  for (std::size_t i = 0; i < trackCount; ++i) tracks[i].from = *tracks[i].value;
}

// On arrival the target itself is written, free of rounding in the easing or the sum.
void Step::apply(double fraction) const {
  const bool hasArrived = fraction >= 1;
  const double way = hasArrived ? 1 : easing(fraction);
  for (std::size_t i = 0; i < trackCount; ++i) {
    const Track& track = tracks[i];
    *track.value = hasArrived ? track.to : track.from + (track.to - track.from) * way;
  }
}

Clock::Clock() : jobs(jobsMadeAhead), spareSteps(jobsMadeAhead) {
  for (Queue* queue : {&timed, &frameCallbacks, &animations, &spareJobs}) queue->reserve(jobsMadeAhead);
  for (Job& job : jobs) spareJobs.push_back(&job);
}

Task Clock::after(Millis delay, std::function<void()> call) { return sequence().wait(delay).then(std::move(call)); }

Task Clock::every(Millis period, std::function<void()> call) {
  return sequence().wait(period).then(std::move(call)).repeat();
}

Tween Clock::tween(Node& node) {
  Job& job = start(timed);
  job.node = &node;
  return Tween{job};
}

Tween Clock::tween(double& value) {
  Job& job = start(timed);
  job.value = &value;
  return Tween{job};
}

// Must be given a step before the current clock step ends, or it is recycled as finished.
Tween Clock::sequence() { return Tween{start(timed)}; }

Task Clock::eachFrame(std::function<void()> call) { return startCallback(frameCallbacks, std::move(call)); }

Task Clock::eachAnimationFrame(std::function<void()> call) { return startCallback(animations, std::move(call)); }

void Clock::step() {
  // Multiplied afresh each time, so that rounding errors do not add up.
  const Millis end = stepTime * static_cast<double>(++frameCount);
  while (Job* job = firstDueBy(end)) finishStep(*job);
  time = end;
  moveTweens();
  runCallbacks(frameCallbacks);
  runCallbacks(animations);
  for (Queue* queue : {&timed, &frameCallbacks, &animations}) recycleEnded(*queue);
}

Job& Clock::start(Queue& queue) {
  // A deque leaves its elements in place when it grows at the end, so the pointers in queues and
  // tasks stay good.
  if (spareJobs.empty()) spareJobs.push_back(&jobs.emplace_back());
  Job& job = *spareJobs.back();
  spareJobs.pop_back();
  job.clock = this;
  // A task left over from an earlier use of this record no longer matches it.
  job.ticket = ++ticketCount;
  job.isLive = true;
  job.isPaused = false;
  job.repeats = false;
  job.stepStart = time;
  job.current = job.steps.end();
  job.node = nullptr;
  job.value = nullptr;
  queue.push_back(&job);
  return job;
}

Task Clock::startCallback(Queue& queue, std::function<void()> call) {
  Job& job = start(queue);
  addStep(job, 0ms).call = std::move(call);
  return Task{job};
}

Step& Clock::addStep(Job& job, Millis duration, Easing easing) {
  if (spareSteps.empty()) spareSteps.emplace_back();
  // Moves a list node without allocating. The job is then set to its first step, so a chain has to
  // be built before it runs.
  job.steps.splice(job.steps.end(), spareSteps, spareSteps.begin());
  job.current = job.steps.begin();
  Step& step = job.steps.back();
  step.duration = std::max(duration, Millis::zero());
  step.easing = easing;
  step.trackCount = 0;
  return step;
}

// Looks through the whole queue afresh each time, because the last call may have started, paused
// or cancelled jobs. One due a hair past the limit still counts.
Job* Clock::firstDueBy(Millis limit) const {
  Job* first = nullptr;
  Millis toBeat = limit + sameTime;
  for (Job* job : timed) {
    if (!job->isRunning() || !job->hasStep() || job->due() >= toBeat) continue;
    first = job;
    toBeat = job->due() - sameTime;  // Of two that are due together, the older goes first.
  }
  return first;
}

void Clock::finishStep(Job& job) {
  const Step& step = *job.current;
  // A job picked within the tolerance may be due slightly before the current time, which must not
  // run backwards.
  time = std::max(time, job.due());
  step.apply(1);

  // Counts from the due time rather than from now: two waits of 8 ms end at 8 and 16 ms, both
  // within the first step. The job is moved on before its call, which therefore finds a finished
  // task already ended.
  job.stepStart = job.due();
  ++job.current;
  if (!job.hasStep() && job.repeats) job.current = job.steps.begin();
  if (!job.hasStep()) job.isLive = false;

  // The record is not reused before the end of the step, so the call may do anything, even destroy the task's owner.
  if (step.call) step.call();
  // Comes after the call, so that the next step starts from numbers the call has set, and not at
  // all if the call cancelled the job.
  if (job.isLive) job.current->begin();
}

void Clock::moveTweens() {
  for (const Job* job : timed) {
    if (!job->isRunning() || !job->hasStep() || job->current->trackCount == 0) continue;
    // A step that began within the tolerance past the end has a start slightly ahead of `time`,
    // hence the floor at 0.
    job->current->apply(std::max(0.0, (time - job->stepStart) / job->current->duration));
  }
}

void Clock::runCallbacks(const Queue& queue) {
  // A callback may add another, which grows the queue: it waits for the next frame.
  for (std::size_t i = 0, count = queue.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // Checked just before the call, so a callback cancelled by an earlier one is skipped in the
    // same round.
    if (queue[i]->isRunning()) queue[i]->current->call();
  }
}

// Keeps the order of the jobs that remain, on which ties and the order of callbacks depend.
void Clock::recycleEnded(Queue& queue) {
  std::erase_if(queue, [this](Job* job) {
    if (job->isLive && job->hasStep()) return false;
    job->isLive = false;
    // Frees what the function captured now, rather than when the step is next used.
    for (Step& step : job->steps) step.call = nullptr;
    spareSteps.splice(spareSteps.begin(), job->steps);
    spareJobs.push_back(job);
    return true;
  });
}

}  // namespace zumbalo::engine
