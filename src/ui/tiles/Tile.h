#pragma once

#include <span>

#include "engine/scene/Sprite.h"
#include "shell/Pool.h"
#include "shell/Sprites.h"

namespace zumbalo::ui {

/// One picture of an endless background. It has a sequence for each of the background's bands.
class Tile : public shell::Poolable {
public:
  Tile(shell::Sprites& sprites, engine::Group& disp, std::span<const shell::SequenceEntry> sequenceData)
      : bkgr(sprites.newSprite(disp, sequenceData, engine::hidden)) {}

  void show(engine::Group& disp, const engine::Pose& pose = {}) {
    disp.insert(bkgr);
    bkgr.showAt(pose);
  }

  void setSequence(std::string_view name) { bkgr.setSequence(name); }
  std::string_view getSequence() const { return bkgr.sequence(); }

  void removeSelf() {
    bkgr.isVisible = false;
    dispose();
  }

  engine::Sprite bkgr;
};

}  // namespace zumbalo::ui
