#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "gameplay/hud/BannerOffset.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// Counts the rings of a game, and credits them to the player if the game is played to its end.
class CoinText {
public:
  explicit CoinText(HudLayer& layer);

private:
  void setCoins(std::int64_t count);
  void animPop();
  void credit();

  HudLayer& hud;
  engine::Group group;
  engine::Image icon;
  engine::Text txt;
  BannerOffset offset;
  std::int64_t coins = 0;
  engine::Task trans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
