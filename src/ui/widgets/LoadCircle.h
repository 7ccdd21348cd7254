#pragma once

#include "engine/scene/Image.h"
#include "shell/Base.h"

namespace zumbalo::ui {

/// A small spinner over its shadow. It turns for as long as it is shown.
class LoadCircle : public shell::Base {
public:
  LoadCircle(shell::Context& services, engine::Group& disp);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;

private:
  LoadCircle(shell::Context& services, engine::Group& disp, const engine::FrameRef& picture);

  engine::Image shadow;
  engine::Image circle;
  engine::Task turning;
};

}  // namespace zumbalo::ui
