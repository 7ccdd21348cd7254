#pragma once

#include "engine/scene/Text.h"
#include "gameplay/hud/RisingPopup.h"

namespace zumbalo::gameplay {

/// Shows the points of each catch above the crate. Catches in quick succession stack upward in two columns, and a
/// pop-up that would touch one still up moves out to its left, so that two numbers never read as one.
class PointsText {
public:
  explicit PointsText(HudLayer& layer);

private:
  struct Popup : RisingPopup {
    explicit Popup(HudLayer& layer)
        : RisingPopup(layer), txt(group, layer.context.charsets[shell::Charset::Score], "0") {}

    engine::Text txt;
  };

  void show(std::int64_t points);
  void chain();
  /// The x nearest to the slot's at which a new pop-up touches no other that is up, at any frame of its rise.
  double clearX(const Popup& fresh, engine::Vec2 slot);

  HudLayer& hud;
  PopupPool<Popup> popups;
  int chainCount = 0;       ///< The slot of the latest pop-up, from 0 at the bottom.
  bool isOuter = false;     ///< The latest pop-up stood in the column nearer the edge.
  engine::Task chainTimer;  ///< While it runs, the next pop-up takes the next slot.
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
