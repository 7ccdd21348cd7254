#pragma once

#include <vector>

#include "engine/scene/Image.h"
#include "gameplay/hud/BannerOffset.h"
#include "gameplay/hud/HudLayer.h"
#include "shell/Pool.h"

namespace zumbalo::gameplay {

/// A count shown as a row of like icons that grows leftward from the right edge. It empties when a game is dropped.
class IconRow {
public:
  /// `depth` is how far below the top edge the row lies.
  IconRow(HudLayer& layer, std::string_view frameName, double depth);

  void add(int count = 1);
  /// The leftmost icon, if there is one, stops counting at once and fades away.
  void removeLast();
  std::size_t size() const { return activeArr.size(); }
  /// Draws the row over all else in the HUD.
  void toFront() { group.toFront(); }

private:
  struct Icon : shell::Poolable {
    Icon(engine::Group& row, const engine::FrameRef& frame) : image(row, frame, engine::hidden) {}

    void hide();

    engine::Image image;
    engine::Task trans;
  };

  void clear();

  HudLayer& hud;
  engine::Group group{hud.group};
  BannerOffset offset;
  engine::FrameRef picture;
  shell::Pool<Icon> icons;
  std::vector<Icon*> activeArr;  ///< From right to left.
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
