#pragma once

#include "engine/scene/Image.h"
#include "gameplay/hud/BannerOffset.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// Shows while the ring magnet is on, and blinks as it runs out.
class MagnetIcon {
public:
  explicit MagnetIcon(HudLayer& hud);

private:
  void animIn();
  void blink();
  void animOut();

  engine::Clock& clock;
  engine::Image magnet;
  BannerOffset offset;
  bool isActive = false;
  engine::Task animTrans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
