#pragma once

#include "engine/scene/Image.h"
#include "menus/progression/DailyBonus.h"
#include "menus/status/SlidingBar.h"

namespace zumbalo::menus {

/// The upright bar at the left edge of the menus, which the scores of games fill toward the daily bonus.
class DailyBonusBar : public SlidingBar {
public:
  explicit DailyBonusBar(DashboardGroup& dashboard);

private:
  static constexpr engine::Size fillSize{33, 207};
  static constexpr engine::Vec2 bottom = engine::anchors::bottom;

  void takeScore(std::int64_t points, engine::Millis time);
  /// Runs evenly between two shares of the target. A share above 1 reaches the top before the time is up.
  void animFill(double from, double to, engine::Millis time);
  void setBarHeight();

  DailyBonus bonus{context};
  engine::Image bkgr{group, context.sprites.frame("menus/bar-bonus-bkgr"), {.y = 2, .anchor = bottom}};
  engine::Container fillContainer{group, fillSize, {.anchor = bottom}};
  engine::Image fill{fillContainer, context.sprites.frame("menus/bar-bonus-fill"), {.x = 0.5, .anchor = bottom}};
  engine::Image shine{group, context.sprites.frame("menus/bar-bonus-shine"), {.y = -1, .anchor = bottom}};
  engine::Task filling;
};

}  // namespace zumbalo::menus
