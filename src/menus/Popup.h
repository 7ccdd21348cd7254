#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "menus/DashboardGroup.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// A board with a title and a close button, which opens over the menus. It never outlasts the dashboard's showing.
class Popup : public ui::MenuOvly {
public:
  /// Where the popups that the status bar opens stand.
  static constexpr double yLow = 14;

  Popup(DashboardGroup& menus, std::string_view titleFrame, engine::Vec2 titlePlace,
        double homeY = DashboardGroup::yShow);

protected:
  /// What the close button does: it fades the popup out.
  virtual void close();

  DashboardGroup& dashboard;
  engine::Image bkgr;
  engine::Image title;
  engine::Image closeBtn;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
