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
  template <engine::Event... Es>
  void onGameEvent(Scope& scope, void (MagnetIcon::*react)());
  void animIn();
  void blink();
  void animOut();

  engine::Clock& clock;
  const shell::Logger& log;
  engine::Image magnet;
  BannerOffset offset;
  bool isActive = false;
  engine::Task animTrans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
