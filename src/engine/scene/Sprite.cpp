/*
 * Steps an image through a sequence by way of a clock callback that is held only while the sprite
 * plays. The frame to show is worked out from a fractional count of frames, so rates that do not
 * divide evenly into steps keep their pace. Choosing a sequence stops play and starts that count
 * afresh.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace zumbalo::engine {
namespace {

/// Keeps rounding from holding a frame back for a step.
constexpr double nudge = 1e-6;

int lengthOf(const Sequence& sequence) { return static_cast<int>(sequence.frames.size()); }

}  // namespace

Sprite::Sprite(Group& parent, Clock& gameClock, std::vector<Sequence> all, const Setup& setup)
    : Image(parent, nullptr, setup), clock(gameClock), sequences(std::move(all)) {
  // With at least one frame in each sequence, the clamp and the remainder below have a valid
  // range. `current` points into this vector, so it must not be changed later.
  for (Sequence& each : sequences) {
    if (each.frames.empty()) each.frames.emplace_back();
  }
  if (!sequences.empty()) setSequence(sequences.front().name);
}

void Sprite::setSequence(std::string_view name) {
  const auto found = std::ranges::find(sequences, name, &Sequence::name);
  if (found == sequences.end()) return;
  pause();
  current = &*found;
  hasBegun = false;
  setFrame(1);
}

std::string_view Sprite::sequence() const { return current != nullptr ? current->name : std::string_view{}; }

void Sprite::setFrame(int number) {
  if (current == nullptr) return;
  show(std::clamp(number, 1, lengthOf(*current)) - 1);
  // This also drops the loops already played from the count.
  progress = index;
}

void Sprite::play() {
  if (current != nullptr && !animation) animation = clock.eachAnimationFrame([this] { animate(); });
}

void Sprite::show(int frameIndex) {
  index = frameIndex;
  shown = current->frames[static_cast<std::size_t>(index)].get();
}

void Sprite::animate() {
  const int length = lengthOf(*current);
  // The first call only announces the start, so the first frame is not cut short.
  if (!hasBegun) {
    hasBegun = true;
    if (length == 1 && current->loopCount == 0) pause();
    if (report) report(SpriteEvent::Began);
    return;
  }

  const bool bounces = current->loopDirection == LoopDirection::Bounce && length > 1;
  // Four frames bounce as 0 1 2 3 2 1, a loop of 6. A single frame would give 0, hence the check
  // on length.
  const int loopLength = bounces ? 2 * length - 2 : length;
  // Ten frames in 500 ms, or 30 steps, advance by a third of a frame each step. A time below one
  // step counts as one.
  progress += current->time ? length / std::max(framesIn(*current->time), 1.0) : 1;
  const auto framesPassed = static_cast<std::int64_t>(progress + nudge);

  if (current->loopCount > 0 && framesPassed >= std::int64_t{loopLength} * current->loopCount) {
    // Stops before reporting, so that a listener which starts another sequence is not stopped
    // again.
    pause();
    show(bounces ? 0 : length - 1);
    if (report) report(SpriteEvent::Ended);
    return;
  }

  const auto inLoop = static_cast<int>(framesPassed % loopLength);
  // On the way back in a bounce of four frames, 4 becomes 6 - 4 = 2 and 5 becomes 1.
  const int next = inLoop < length ? inLoop : loopLength - inLoop;
  if (next == index) return;
  show(next);
  if (report) report(SpriteEvent::Next);
}

}  // namespace zumbalo::engine
