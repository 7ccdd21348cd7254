#pragma once

#include "engine/scene/Text.h"
#include "menus/Events.h"
#include "menus/Popup.h"

namespace zumbalo::menus {

/// Offers the reward of a completed daily-bonus bar. The only way out of it is to take the reward.
class DailyBonusPopup : public Popup {
public:
  explicit DailyBonusPopup(DashboardGroup& menus);

private:
  void offer();
  void collect();

  engine::Image panel{group, context.sprites.frame("menus/bkgr-menu-ovly-space")};
  engine::Image icon{group, nullptr, {.x = -1, .anchor = engine::anchors::right}};
  engine::Text txt{group, context.font("SnowDream", 25), "", {}, {.x = 1, .anchor = engine::anchors::left}};
  engine::Image getBtn{group, context.sprites.frame("menus/btn-get"), {.y = 90}};
  GetDailyBonus reward{};
};

}  // namespace zumbalo::menus
