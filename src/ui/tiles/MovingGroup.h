#pragma once

#include "engine/scene/Group.h"

namespace zumbalo::ui {

/// The parent of a tile scroller. Whoever moves it also says how fast.
class MovingGroup : public engine::Group {
public:
  explicit MovingGroup(engine::Group& parent, const engine::Setup& setup = {}) : Group(parent, setup) {}

  double speed = 0;  ///< Above 0 while what is in it moves down the screen.
};

}  // namespace zumbalo::ui
