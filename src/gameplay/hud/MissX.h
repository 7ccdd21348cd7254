#pragma once

#include "engine/scene/Image.h"
#include "gameplay/hud/RisingPopup.h"

namespace zumbalo::gameplay {

/// Marks the place on the bottom edge where a fruit was lost. The mark of a lost rainbow flashes in its colours.
class MissX {
public:
  explicit MissX(HudLayer& hud);

private:
  class Mark : public RisingPopup {
  public:
    explicit Mark(HudLayer& hud);

    void show(double x, bool isFlash);
    void hide() override;
    void pause() override;
    void resume() override;

  private:
    engine::Image txt;
    double yInit;
    engine::Task colorTimer;
  };

  PopupPool<Mark> marks;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
