#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Group.h"
#include "engine/scene/Shape.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// How an overlay opens or closes. Each animation has its own default time and starting scale.
struct Transition {
  std::optional<engine::Millis> time;
  engine::Millis delay{};
  engine::Pose pose;     ///< Where the panel is shown.
  bool skipScr = false;  ///< Leave the dim screen out of the animation.
  std::function<void()> onComplete;
};

/// The base of the menus' panels: a group over a dim screen that swallows every touch the panel does not take.
///
/// One animation runs at a time: a new one, `show` and `hide` each end it, and its `onComplete` is then not called.
/// The panel's controls act only between an opening and a closing, so nothing is bought or paid twice.
class MenuOvly {
public:
  /// `disp` has its origin at the centre of the screen.
  MenuOvly(shell::Context& services, engine::Group& disp, double homeY = 0);
  virtual ~MenuOvly() = default;

  /// Brings panel and dim screen to the front. It leaves `isTouchEnabled` and the dim screen's alpha as they are.
  virtual void show(const engine::Pose& pose = {});
  /// Shows it at once, with the dim screen at full strength but behind all its siblings, which stay usable.
  void showBehindSiblings();
  virtual void hide();

  void animPopIn(Transition transition = {});
  void animFadeOut(Transition transition = {});
  void animZoomIn(Transition transition = {});
  void animZoomOut(Transition transition = {});
  void animSclIn(Transition transition = {});
  void animSclOut(Transition transition = {});

  engine::Group group;
  engine::Rect screen;
  double yInit;
  bool isActive = false;
  bool isTouchEnabled = false;

protected:
  /// Makes a node one of the panel's controls.
  void onPress(engine::Node& control, std::function<void()> action,
               engine::TouchPhase phase = engine::TouchPhase::Began);

  shell::Context& context;

private:
  void open(Transition& transition, engine::Easing easing, double skippedScreenAlpha);
  void close(Transition& transition, const engine::Pose& target, engine::Millis usualTime, engine::Easing easing);

  engine::Task panelTrans;
  engine::Task screenTrans;
};

}  // namespace zumbalo::ui
