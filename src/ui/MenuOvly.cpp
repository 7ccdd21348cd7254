/*
 * Opens and closes a menu panel together with the dim screen behind it. The opening animations set
 * a starting pose and go through `open`, the closing ones name an end pose and go through `close`,
 * and both tween panel and screen side by side. `isTouchEnabled` is off from the start of either
 * and comes on when an opening ends. A closing ends in `hide`, which resets both nodes and both
 * flags.
 */
#include "ui/MenuOvly.h"

#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::ui {
namespace {

namespace ease = engine::ease;

constexpr auto openTime = 170ms;
constexpr auto closeTime = 120ms;
constexpr double popScale = 0.8;
constexpr double swollenScale = 1.05;
// Not 0, at which the dim screen would let a second finger through in the step of the opening.
constexpr double faintestAlpha = 1e-6;

}  // namespace

// The dim screen is the panel's sibling, not its child, so scaling or fading the panel leaves it
// alone.
MenuOvly::MenuOvly(shell::Context& services, engine::Group& disp, double homeY)
    : group(disp, engine::hidden),
      screen(disp, services.globals.contentSize(), {.fill = engine::colors::dim}, engine::hidden),
      yInit(homeY),
      context(services) {
  screen.onTouch(engine::swallowTouch);
}

// The handler reads `isTouchEnabled` by reference at each touch, so the overlay must outlive its
// controls.
void MenuOvly::onPress(engine::Node& control, std::function<void()> action, engine::TouchPhase phase) {
  control.onTouch(pressHandler(isTouchEnabled, std::move(action), phase));
}

void MenuOvly::show(const engine::Pose& pose) {
  panelTrans.cancel();
  screenTrans.cancel();
  screen.isVisible = true;
  // The screen goes to the front before the panel does, which leaves the panel on top of it.
  screen.toFront();
  group.showAt(pose, {0, yInit});
  group.toFront();
  isActive = true;
}

void MenuOvly::showBehindSiblings() {
  show();
  screen.alpha = 1;
  // This has to follow `show`, which brings the screen to the front.
  screen.toBack();
}

void MenuOvly::hide() {
  panelTrans.cancel();
  screenTrans.cancel();
  group.isVisible = false;
  screen.isVisible = false;
  isTouchEnabled = false;
  isActive = false;
}

void MenuOvly::animPopIn(Transition transition) {
  // A caller's own scale is kept, but the alpha is always overwritten.
  transition.pose.scl = transition.pose.scl.value_or(popScale);
  transition.pose.alpha = 0;
  open(transition, ease::outBack, 1);
}

void MenuOvly::animZoomIn(Transition transition) {
  transition.pose.scl = engine::tinyScale;
  transition.pose.alpha = 1;
  // When the screen is left out it gets alpha 0 here, where the other two openings give it 1.
  open(transition, ease::outBack, 0);
}

void MenuOvly::animSclIn(Transition transition) {
  transition.pose.scl = transition.pose.scl.value_or(swollenScale);
  open(transition, ease::outQuad, 1);
}

void MenuOvly::animFadeOut(Transition transition) { close(transition, {.alpha = 0}, closeTime, ease::linear); }

void MenuOvly::animZoomOut(Transition transition) {
  // Puts the panel at the given pose before it shrinks; the other closings start from wherever it
  // is.
  show(transition.pose);
  transition.onComplete = [this, onComplete = std::move(transition.onComplete)] {
    // `hide` has just cleared the flag, so it can only be set again here, after the closing has
    // ended.
    isTouchEnabled = true;  // Ready for a plain `show`.
    if (onComplete) onComplete();
  };
  close(transition, {.scl = engine::tinyScale}, openTime, ease::inQuad);
}

void MenuOvly::animSclOut(Transition transition) { close(transition, {.scl = swollenScale}, closeTime, ease::outQuad); }

void MenuOvly::open(Transition& transition, engine::Easing easing, double skippedScreenAlpha) {
  const engine::Millis time = transition.time.value_or(openTime);
  show(transition.pose);
  // Controls stay off through the delay and the tween, and are on again before `onComplete` runs.
  isTouchEnabled = false;
  panelTrans = context.clock.tween(group)
                   .wait(transition.delay)
                   .to({.scl = 1, .alpha = 1}, time, easing)
                   .then([this] { isTouchEnabled = true; })
                   .then(std::move(transition.onComplete));

  screen.alpha = transition.skipScr ? skippedScreenAlpha : faintestAlpha;
  if (!transition.skipScr) screenTrans = context.clock.tween(screen).wait(transition.delay).to({.alpha = 1}, time);
}

void MenuOvly::close(Transition& transition, const engine::Pose& target, engine::Millis usualTime,
                     engine::Easing easing) {
  const engine::Millis time = transition.time.value_or(usualTime);
  isTouchEnabled = false;
  // The dim screen's tween is the older one, so that it has ended when the panel's end hides both.
  if (!transition.skipScr) screenTrans = context.clock.tween(screen).to({.alpha = 0}, time);
  panelTrans =
      context.clock.tween(group).to(target, time, easing).then([this, done = std::move(transition.onComplete)] {
        // Hiding comes before the callback, so a callback that shows the overlay again is not
        // undone.
        hide();
        if (done) done();
      });
}

}  // namespace zumbalo::ui
