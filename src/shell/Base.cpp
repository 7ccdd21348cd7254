/*
 * Shows, hides and animates one group. The in-animations go through `animateIn`, which shows the
 * object first and then tweens it; the out-animations go through `animateOut`, which tweens it and
 * then hides it unless told not to. Both build their tween in `tweenTo` and keep it in `trans`,
 * the task that `pause`, `resume` and `hide` act on.
 */
#include "shell/Base.h"

#include "shell/Context.h"

namespace zumbalo::shell {
namespace {

namespace ease = engine::ease;

constexpr auto usualTime = 500ms;
constexpr auto fadeMoveTime = 250ms;

}  // namespace

Base::Base(Context& services, engine::Group& disp)
    : group(disp, engine::hidden), scopeEvents(services.engine.trace), context(services) {}

void Base::show(const engine::Pose& pose) {
  group.showAt(pose, {xInit, yInit});
  isTouchEnabled = true;
  isActive = true;
  scopeEvents.send(ScopeShow{this});
}

void Base::showIn(engine::Group& disp, const engine::Pose& pose) {
  disp.insert(group);
  addDisp = true;
  show(pose);
}

// The flags and the animation are settled before `dispose` may return the object to its pool, and
// `ScopeHide` goes out last.
void Base::hide() {
  group.isVisible = false;
  isTouchEnabled = false;
  isActive = false;
  // Clearing the flag here confines the move back to the stage to a showing that began with
  // `showIn`.
  if (std::exchange(addDisp, false)) context.engine.stage.insert(group);
  trans.cancel();
  dispose();
  scopeEvents.send(ScopeHide{this});
}

void Base::animFadeIn(Animation animation) {
  animation.from.alpha = 0;
  animateIn(std::move(animation), {.alpha = 1}, ease::linear);
}

void Base::animFadeOut(Animation animation) { animateOut(std::move(animation), {.alpha = 0}, ease::linear); }

void Base::animScaleIn(Animation animation) {
  // Without poses it grows from `tinyScale` to 1; with `.to = {.scl = 0.8}` it stops at 0.8. The
  // rest of `to` is ignored.
  animation.from.scl = animation.from.scl.value_or(engine::tinyScale);
  const engine::Pose target{.scl = animation.to.scl.value_or(1)};
  animateIn(std::move(animation), target, ease::outBack);
}

void Base::animScaleOut(Animation animation) {
  animateOut(std::move(animation), {.scl = engine::tinyScale}, ease::inBack);
}

void Base::animSlideIn(Animation animation) {
  const engine::Pose target{.x = animation.to.x, .y = animation.to.y};
  animateIn(std::move(animation), target, ease::outQuad);
}

void Base::animSlideOut(Animation animation) {
  const engine::Pose target{.x = animation.to.x, .y = animation.to.y};
  animateOut(std::move(animation), target, ease::outQuad);
}

void Base::animFadeMoveOut(Animation animation) {
  // Filled in here, or `tweenTo` would fall back on the usual 500 ms.
  animation.time = animation.time.value_or(fadeMoveTime);
  const engine::Pose target{.x = animation.to.x, .y = animation.to.y, .alpha = 0};
  animateOut(std::move(animation), target, ease::inQuad);
}

void Base::pause() {
  isPaused = true;
  trans.pause();
}

void Base::resume() {
  isPaused = false;
  trans.resume();
}

void Base::animateIn(Animation animation, const engine::Pose& target, engine::Easing usualEase) {
  show(animation.from);
  // `show` has just turned touch on, so this must follow it; touch comes back when the tween ends,
  // before `onComplete` runs.
  isTouchEnabled = false;
  trans = tweenTo(target, animation, usualEase)
              .then([this] { isTouchEnabled = true; })
              .then(std::move(animation.onComplete));
}

void Base::animateOut(Animation animation, const engine::Pose& target, engine::Easing usualEase) {
  isTouchEnabled = false;
  // One call for both, since `hide` ends the chain.
  trans = tweenTo(target, animation, usualEase)
              .then([this, noHide = animation.noHide, onComplete = std::move(animation.onComplete)] {
                if (!noHide) hide();
                if (onComplete) onComplete();
              });
}

engine::Tween Base::tweenTo(const engine::Pose& target, const Animation& animation, engine::Easing usualEase) {
  return context.clock.tween(group)
      .wait(animation.delay)
      .to(target, animation.time.value_or(usualTime), animation.ease != nullptr ? animation.ease : usualEase);
}

}  // namespace zumbalo::shell
