#pragma once

#include "gameplay/hud/IconRow.h"

namespace zumbalo::gameplay {

/// The lives of a game that is not timed. It ends the game when the last one goes.
class LifeIcon {
public:
  explicit LifeIcon(HudLayer& layer);

private:
  /// A life that comes is drawn over the banners and pop-ups.
  void addLives(int count);
  void loseLife();

  HudLayer& hud;
  IconRow row;
  bool isCounting = false;  ///< This game has lives, and has not lost them all.
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
