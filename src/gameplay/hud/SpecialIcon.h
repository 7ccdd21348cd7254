#pragma once

#include "gameplay/hud/IconRow.h"

namespace zumbalo::gameplay {

/// One icon for each swipe-up special in hand.
class SpecialIcon {
public:
  explicit SpecialIcon(HudLayer& hud);

private:
  IconRow row;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
