#pragma once

#include "engine/scene/Shape.h"
#include "ui/Button.h"

namespace zumbalo::ui {

/// A red disc with a cross on it, which takes touches a little beyond its edge.
class CloseButtonCircle : public Button {
public:
  CloseButtonCircle(shell::Context& services, engine::Group& disp, engine::Vec2 home = {});

private:
  engine::Circle disc;
  engine::Line falling;
  engine::Line rising;
  engine::Circle hitArea;
};

}  // namespace zumbalo::ui
