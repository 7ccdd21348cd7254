#pragma once

#include <functional>

#include "engine/scene/Group.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

struct ButtonTiming {
  engine::Millis time = 500ms;
  engine::Millis delay{};
};

/// The base of the tappable controls: a group that pops in, zooms out and takes touches only in between.
class Button {
public:
  Button(shell::Context& services, engine::Group& disp, engine::Vec2 home = {});
  virtual ~Button() = default;

  /// What a touch does. Without one the button lets every touch pass.
  void onPress(std::function<void()> action, engine::TouchPhase phase = engine::TouchPhase::Began);

  /// Shows it at once, in front of its siblings. An animation that is under way ends.
  virtual void show(const engine::Pose& pose = {});
  virtual void hide();
  void animPopIn(const ButtonTiming& timing = {}, engine::Pose pose = {});
  void animZoomOut(const ButtonTiming& timing = {});

  engine::Group group;
  double xInit;
  double yInit;
  bool isActive = false;
  bool isTouchEnabled = false;

protected:
  shell::Context& context;
  engine::Task trans;
};

}  // namespace zumbalo::ui
