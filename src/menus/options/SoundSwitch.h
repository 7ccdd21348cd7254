#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Shape.h"
#include "shell/Context.h"

namespace zumbalo::menus {

/// An icon and a switch that turns the effects or the music on and off. The choice is saved at once, also from the
/// pause screen: a launch starts with the stored choice, so a switch that did not save would turn back by itself.
class SoundSwitch {
public:
  /// It takes touches while `isEnabled` is set, which must outlive it.
  SoundSwitch(shell::Context& services, engine::Group& board, shell::VolumeTarget volume, engine::Vec2 place,
              const bool& isEnabled);

private:
  bool isSfx() const { return target == shell::VolumeTarget::Sfx; }
  bool& flag() { return isSfx() ? context.globals.soundOn : context.globals.musicOn; }
  void flip();
  void showKnob();

  shell::Context& context;
  shell::VolumeTarget target;
  engine::Image icon;
  engine::Group group;
  engine::Image bkgr{group, context.sprites.frame("menus/btn-bkgr-switch")};
  engine::Image knobOn{group, context.sprites.frame("menus/btn-switch-on"), {.x = -15}};
  engine::Image knobOff{group, context.sprites.frame("menus/btn-switch-off"), {.x = 15}};
  engine::Rect hitArea{group, {100, 50}, {.fill = engine::colors::hitArea, .cornerRadius = 10}};
  engine::Subscription following;
};

}  // namespace zumbalo::menus
