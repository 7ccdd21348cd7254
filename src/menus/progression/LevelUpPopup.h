#pragma once

#include "engine/scene/Text.h"
#include "menus/Popup.h"

namespace zumbalo::menus {

/// Announces a new level. Closing it makes way for the next popup that is due.
class LevelUpPopup : public Popup {
public:
  explicit LevelUpPopup(DashboardGroup& menus);

private:
  void announce(int level);
  void close() override;

  engine::Image star{group, context.sprites.frame("menus/icon-lvlup-star")};
  engine::Text txtLvl{group, context.charsets[shell::Charset::LvlUp], "", {}, {.y = 10}};
  engine::Text txtDesc{group, context.charsets[shell::Charset::UpgradeMenu], "", {}, {.y = 90}};
};

}  // namespace zumbalo::menus
