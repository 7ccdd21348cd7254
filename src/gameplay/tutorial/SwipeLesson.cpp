/*
 * Five bananas fly in, freeze after 750 ms, and wait under a pulsing hint for a swipe up. The
 * swipe leads to a toss half a second later; then either a goal ends the step or the fifth loss
 * brings a new volley. The count of bananas in the air ties throwVolley and onLost together.
 */
#include "gameplay/tutorial/SwipeLesson.h"

#include <array>

namespace zumbalo::gameplay {
namespace {

// They share a starting x but not a speed, so they are strung out across the screen when they
// freeze.
constexpr std::array volley{banana(100, 1.5), banana(70, 2.5), banana(0, 3), banana(70, 4.2), banana(30, 5)};
constexpr auto flightTime = 750ms;
/// From the swipe to the moment at which the ape slams its hands down.
constexpr auto tossDelay = 500ms;
constexpr auto rethrowDelay = 500ms;
constexpr auto growTime = 350ms;
constexpr auto pulseTime = 750ms;

}  // namespace

SwipeLesson::SwipeLesson(shell::Context& services, Scope& gameScope, engine::Group& disp, ObjectPools& pools,
                         std::function<void()> next)
    : Lesson(services, gameScope, disp, std::move(next)),
      objects(pools),
      swipeUpTxt(group, picture("txt-swipeup", {381, 87}), {.y = headlineY()}) {}

void SwipeLesson::begin() {
  scope.specials = 1;  // Nothing spends it.
  listeners += scope.on<SwipeUp>([this] { tasks += context.clock.after(tossDelay, [this] { toss(); }); });
  listeners += scope.on<Dead>([this] { onLost(); });
  listeners += scope.on<ObjectGoal>([this] { fadeOut(); });
  tasks += context.clock.after(firstThrowDelay, [this] { throwVolley(); });
}

void SwipeLesson::throwVolley() {
  inAir = volley.size();
  for (const shell::SpawnEntry& entry : volley) {
    // The capture is evaluated as the lambda is made: the banana is thrown now, and only the
    // freeze waits. The reference must stay good until then.
    tasks += context.clock.after(flightTime, [&fruit = throwBanana(objects, entry)] { fruit.freeze(); });
  }
  tasks += context.clock.after(flightTime, [this] { showHint(); });
}

void SwipeLesson::showHint() {
  group.showAt({.scl = engine::tinyScale});
  group.toFront();
  pulse.cancel();
  tasks += context.clock.tween(group).to({.scl = 1}, growTime, engine::ease::outBack).then([this] {
    startPulse(pulseTime);
  });
}

void SwipeLesson::toss() {
  scope.send(TossesAllUp{});
  pulse.cancel();
  // The pulse may stop anywhere between faint and strong, so the hint is set back to full.
  group.alpha = 1;
}

void SwipeLesson::onLost() {
  // The first four losses only count down from 5; the fifth hides the hint and throws again after
  // 500 ms. A goal before that clears this listener, and the bananas left over no longer matter.
  if (--inAir > 0) return;
  group.isVisible = false;
  tasks += context.clock.after(rethrowDelay, [this] { throwVolley(); });
}

}  // namespace zumbalo::gameplay
