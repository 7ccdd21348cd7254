#pragma once

#include "shell/Base.h"
#include "shell/Context.h"

namespace zumbalo::ui {

/// A button with the fades, slides and pooling of `Base`, where `Button` has only its pop-in and zoom-out.
class BaseButton : public shell::Base {
public:
  /// Without a handler it only logs its touches, and lets them pass.
  BaseButton(shell::Context& services, engine::Group& disp, engine::Vec2 home = {}, engine::TouchHandler touch = {})
      : Base(services, disp) {
    xInit = home.x;
    yInit = home.y;
    group.onTouch(touch ? std::move(touch) : [this](const engine::Touch& event) {
      if (isTouchEnabled && event.began()) context.log("Touch Began!");
      return false;
    });
  }
};

}  // namespace zumbalo::ui
