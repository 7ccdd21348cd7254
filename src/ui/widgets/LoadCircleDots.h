#pragma once

#include <deque>

#include "engine/scene/Shape.h"
#include "shell/Base.h"

namespace zumbalo::ui {

/// A spinner that needs no art: a ring of dots that turns for as long as it is shown.
class LoadCircleDots : public shell::Base {
public:
  LoadCircleDots(shell::Context& services, engine::Group& disp,
                 const engine::Color& color = engine::Color::bytes(100, 100, 100), double degreesPerFrame = 1);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;
  void animRotate();
  void animIn(engine::Pose pose = {}, engine::Millis time = 500ms);
  void animOut(engine::Millis time = 500ms);

private:
  double speed;
  std::deque<engine::Circle> dots;
  engine::Task turning;
};

}  // namespace zumbalo::ui
