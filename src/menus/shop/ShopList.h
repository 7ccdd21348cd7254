#pragma once

#include "engine/scene/Image.h"
#include "menus/DashboardGroup.h"
#include "ui/ScrollView.h"

namespace zumbalo::menus {

/// One of the two shelves of the items and upgrades menu.
class ShopList : public ui::ScrollView {
public:
  /// `art` names both the background's frame and the mask's image.
  ShopList(DashboardGroup& menus, engine::Group& board, std::string_view art, double rPad);

protected:
  DashboardGroup& dashboard;

private:
  engine::Image bkgr;
};

}  // namespace zumbalo::menus
