/*
 * Takes a pooled mark through a tweened rise, a timed hold and a fade, each step started by the
 * end of the one before. Beside the tween it notes the start, height and starting moment of the
 * rise, so that placeIn() can foretell the path with the same easing.
 */
#include "gameplay/hud/RisingPopup.h"

#include <algorithm>

namespace zumbalo::gameplay {
namespace {

constexpr auto holdTime = 500ms;
constexpr auto fadeTime = 500ms;

}  // namespace

void RisingPopup::animIn(engine::Vec2 from, double rise) {
  start = from;
  height = rise;
  riseStart = clock.now();
  pausedAt.reset();
  group.showAt({.alpha = 0}, from);
  group.toFront();
  trans = clock.tween(group).to({.y = from.y - rise, .alpha = 1}, riseTime, engine::ease::outBack).then([this] {
    hold = clock.after(holdTime, [this] { animOut(); });
  });
}

void RisingPopup::pause() {
  trans.pause();
  if (!pausedAt) pausedAt = clock.now();
}

void RisingPopup::resume() {
  trans.resume();
  // A pause of 2 s that comes 100 ms into the rise moves riseStart on by 2 s, so the rise still
  // counts 100 ms.
  if (pausedAt) riseStart += clock.now() - *pausedAt;
  pausedAt.reset();
}

engine::Vec2 RisingPopup::placeIn(engine::Millis later) const {
  const engine::Millis risen = pausedAt.value_or(clock.now()) - riseStart + later;
  return {start.x, risenY(start.y, height, risen)};
}

double RisingPopup::risenY(double from, double height, engine::Millis risen) {
  return from - height * engine::ease::outBack(std::min(risen / riseTime, 1.0));
}

void RisingPopup::animOut() {
  trans = clock.tween(group).to({.alpha = 0}, fadeTime).then([this] { hide(); });
}

void RisingPopup::hide() {
  group.isVisible = false;
  // A reset can hide the mark early, and a task left running would act on one that is back in its
  // pool.
  trans.cancel();
  hold.cancel();
  dispose();
}

}  // namespace zumbalo::gameplay
