#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Shape.h"
#include "menus/DashboardGroup.h"
#include "ui/CurrencyBar.h"

namespace zumbalo::menus {

/// Shows the player's level and the way through it, and takes in the score of each game.
class ExperienceBar : public ui::CurrencyBar {
public:
  ExperienceBar(DashboardGroup& dashboard, engine::Group& strip, double x);

  void show(const engine::Pose& pose = {}) override;

private:
  static constexpr engine::Size fillSize{64, 16};

  void takeScore(std::int64_t points, engine::Millis time);
  /// Runs evenly from one percentage to another. What lies above 100 shows as full. The text ends on the percentage
  /// at which the fill stops, so that it agrees with what the bar shows the next time it opens.
  void animFill(double from, double to, engine::Millis time);
  void animDrain();
  double percentOf(std::int64_t experience) const;
  void showPercent(double percent);
  void showLevel();

  gameplay::Scope& scope;
  engine::Image bkgr{group, context.sprites.frame("menus/bar-exp-bkgr")};
  engine::Container fillContainer{group, fillSize, {.x = -21, .y = 1, .anchor = engine::anchors::left}};
  engine::Image fill{fillContainer, context.sprites.frame("menus/bar-exp-fill"), {.anchor = engine::anchors::left}};
  /// The fill's gloss, at (27, -3) on the bar. It shows only as far as the fill reaches, so an empty bar has none.
  engine::Image shine{
      fillContainer, context.sprites.frame("menus/bar-exp-shine"), {.x = 27 + 21, .y = -3 - 1, .alpha = 0.8}};
  engine::Image icon{group, context.sprites.frame("menus/icon-exp-star"), {.x = -35}};
  engine::Text levelText{group, context.font("SnowDream", 14), "", {.color = engine::colors::black}, {.x = -35}};
  /// Keeps a touch on the bar from reaching what lies behind the strip.
  engine::Rect touchArea{group, {110, 42}, {.fill = engine::colors::hitArea, .cornerRadius = 10}};

  bool isLevelUp = false;  ///< It stands full, and drains on the way back to the main menu.
  engine::Task filling;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
