#pragma once

#include "menus/DashboardGroup.h"
#include "menus/options/SoundSwitch.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// The board of the pause menu: the fruit caught so far, and the sound switches.
class PauseScreen : public ui::MenuOvly {
public:
  explicit PauseScreen(DashboardGroup& dashboard);

private:
  engine::Image bkgr;
  engine::Image title{group, context.sprites.frame("menus/txt-pause"), {.y = -80}};
  SoundSwitch sfxSwitch{context, group, shell::VolumeTarget::Sfx, {-60, 60}, isTouchEnabled};
  SoundSwitch musicSwitch{context, group, shell::VolumeTarget::Music, {90, 60}, isTouchEnabled};
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
