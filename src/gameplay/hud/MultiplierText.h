#pragma once

#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// The badge in the bottom left corner that shows the score multiplier.
class MultiplierText {
public:
  explicit MultiplierText(HudLayer& hud);

private:
  void show(int mult);

  engine::Group group;
  engine::Circle bkgr;
  engine::Text txt;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
