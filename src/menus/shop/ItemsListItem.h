#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "menus/DashboardGroup.h"
#include "ui/ListItemBox.h"

namespace zumbalo::menus {

/// A one-game item's row. From its purchase until its game starts it is selected, and a tap gives the item back.
class ItemsListItem : public ui::ListItemBox {
public:
  ItemsListItem(DashboardGroup& dashboard, const shell::ItemRecord& item, engine::Vec2 centre);

  void show(ui::ScrollPane& disp, const engine::Pose& pose = {}) override;

private:
  void animPop();
  void select() override;
  void toggleSelect(bool isBought);
  void giveBack();
  void toggleMode(shell::GameMode next);
  void checkMode();

  const shell::ItemRecord& data;
  engine::Image glow;
  engine::Image bkgr;
  engine::Image cancelBtn;
  engine::Group costG;
  engine::Image tag;
  engine::Image currency;
  engine::Text price;
  engine::Image icon;
  shell::GameMode mode = shell::GameMode::Puzzle;
  bool isSelected = false;
  engine::Task pop;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
