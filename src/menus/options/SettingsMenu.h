#pragma once

#include "menus/Popup.h"
#include "menus/options/SoundSwitch.h"

namespace zumbalo::menus {

/// The sound switches, for when no game is paused.
class SettingsMenu : public Popup {
public:
  explicit SettingsMenu(DashboardGroup& menus);

private:
  engine::Image ornament{group, context.sprites.frame("menus/bkgr-settings-ape"), {.y = 57}};
  SoundSwitch sfxSwitch{context, group, shell::VolumeTarget::Sfx, {-40, -25}, isTouchEnabled};
  SoundSwitch musicSwitch{context, group, shell::VolumeTarget::Music, {100, -25}, isTouchEnabled};
};

}  // namespace zumbalo::menus
