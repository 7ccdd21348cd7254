#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Shape.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// The button in the bottom right corner. It is there from GO until the game ends, except in a pause.
class PauseButton {
public:
  explicit PauseButton(HudLayer& hud);

private:
  void animIn();
  void animOut();

  engine::Clock& clock;
  engine::Group group;
  engine::Image btn;
  engine::Rect touchArea;
  bool isGameOn = false;
  bool isTouchEnabled = false;
  engine::Task animTrans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
