#pragma once

#include "engine/scene/Text.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// The running score, right of the multiplier badge.
class ScoreText {
public:
  explicit ScoreText(HudLayer& hud);

private:
  engine::Text txt;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
