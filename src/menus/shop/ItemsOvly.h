#pragma once

#include "menus/shop/NoteOvly.h"

namespace zumbalo::menus {

/// Tells what a one-game item does, and sells it.
class ItemsOvly : public NoteOvly {
public:
  ItemsOvly(DashboardGroup& menus, const shell::ItemRecord& item);

  void show(const engine::Pose& pose = {}) override;

private:
  void buy();

  const shell::ItemRecord& data;
  engine::Image closeBtn;
};

}  // namespace zumbalo::menus
