#pragma once

#include "engine/scene/Shape.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "shell/Base.h"

namespace zumbalo::ui {

class MixerSkin;

/// The bar that names the game's song, between a play/pause button and a buy button. It rests above the screen.
class MusicBar : public shell::Base {
public:
  MusicBar(shell::Context& services, engine::Group& disp, const MixerSkin& skin);

  /// Also takes its texts from the configuration in use.
  void show(const engine::Pose& pose = {}) override;

  engine::Pose shownPlace() const;
  engine::Pose hiddenPlace() const;

  engine::Image bkgr;
  engine::Group btnG;
  engine::Rect hitArea;
  engine::Sprite btnPlay;  ///< Shows "play" or "pause": whichever a touch would do.
  engine::Group contentG;
  engine::Group priceG;

private:
  void layOutSongPanel();

  engine::Image seg;
  engine::Image head;
  engine::Image tail;
  engine::Image icon;
  engine::Text txt;
  engine::Image btnBuy;
  engine::Text priceTxt;
};

}  // namespace zumbalo::ui
