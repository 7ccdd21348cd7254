/*
 * Shows, hides and animates a control's group, keeping its flags in step. `trans` holds the
 * running animation; `animPopIn` and `animZoomOut` end in a state where touches are on or the
 * group is hidden.
 */
#include "ui/Button.h"

#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::ui {

Button::Button(shell::Context& services, engine::Group& disp, engine::Vec2 home)
    : group(disp, engine::hidden), xInit(home.x), yInit(home.y), context(services) {
  group.onTouch([this](const engine::Touch& touch) {
    if (isTouchEnabled && touch.began()) context.log("touch began!");
    return false;
  });
}

void Button::onPress(std::function<void()> action, engine::TouchPhase phase) {
  group.onTouch(pressHandler(isTouchEnabled, std::move(action), phase));
}

void Button::show(const engine::Pose& pose) {
  // Cancelled first, or a zoom-out under way would still hide the button at its end.
  trans.cancel();
  group.showAt(pose, {xInit, yInit});
  group.toFront();
  isTouchEnabled = true;
  isActive = true;
}

void Button::hide() {
  trans.cancel();
  group.isVisible = false;
  isTouchEnabled = false;
  isActive = false;
}

void Button::animPopIn(const ButtonTiming& timing, engine::Pose pose) {
  pose.scl = engine::tinyScale;
  show(pose);
  // `show` has just enabled touches; they stay off until the tween ends.
  isTouchEnabled = false;
  trans = context.clock.tween(group).wait(timing.delay).to({.scl = 1}, timing.time, engine::ease::outBack).then([this] {
    isTouchEnabled = true;
  });
}

void Button::animZoomOut(const ButtonTiming& timing) {
  // Touches stop at once, but `isActive` stays true until `hide` runs.
  isTouchEnabled = false;
  trans = context.clock.tween(group)
              .wait(timing.delay)
              .to({.scl = engine::tinyScale}, timing.time, engine::ease::inQuad)
              .then([this] { hide(); });
}

}  // namespace zumbalo::ui
