#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "gameplay/DimScreen.h"

namespace zumbalo::gameplay {

/// A still landscape that a scene could build in place of `Background`: no parallax and no shake.
class StaticBackground {
public:
  StaticBackground(shell::Context& context, Scope& scope);

  void show() { group.showAt({}); }
  void hide() { group.isVisible = false; }

  engine::Group group;
  /// An empty layer above the landscape.
  engine::Group front;
  /// The play layer.
  engine::Group fogr;

private:
  engine::Image bkgr;
  DimScreen screen;
  engine::Image gnd;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
