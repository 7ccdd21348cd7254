#pragma once

#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// Spends a swipe-up special: the game stands still for a moment, and then all that is in the air is tossed.
class SpecialFreeze {
public:
  explicit SpecialFreeze(HudLayer& layer);

  /// Does nothing without a special in hand.
  void begin();

private:
  void thaw();
  void toss();

  HudLayer& hud;
  bool isTossDue = false;  ///< The freeze ran out behind the pause menu, and the toss waits for the player.
  engine::Task freeze;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
