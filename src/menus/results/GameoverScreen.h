#pragma once

#include <cstdint>

#include "engine/scene/Image.h"
#include "menus/DashboardGroup.h"
#include "menus/results/BumpText.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// The board at the end of a game. It adds the level bonus, keeps the best score and hands the final score on to the
/// bars, all at once; the count-up that follows is only show.
class GameoverScreen : public ui::MenuOvly {
public:
  explicit GameoverScreen(DashboardGroup& dashboard);

  void hide() override;

private:
  static constexpr double roomForScore = 100;
  static constexpr double roomForBonus = 44;

  void open();
  void keepBestScore();
  void animIncr();
  void bonusAnim(engine::Millis delay);
  void revealBonus();

  gameplay::Scope& scope;
  engine::Image bkgr;
  engine::Image title{group, context.sprites.frame("menus/txt-gameover"), {.y = -80}};
  engine::Image scoreLabel{
      group, context.sprites.frame("menus/txt-score"), {.y = 50, .anchor = engine::anchors::right}};
  engine::Image bestLabel{group, context.sprites.frame("menus/txt-best"), {.y = 80, .anchor = engine::anchors::right}};
  BumpText txtScore{context, group, shell::Charset::Score, {6, 50}, roomForScore};
  BumpText txtBest{context, group, shell::Charset::Score, {3, 80}, roomForScore};
  BumpText txtBonus{context, group, shell::Charset::HudScore, {0, 50}, roomForBonus};

  shell::GameMode mode = shell::GameMode::Puzzle;
  std::int64_t score = 0;       ///< As played.
  std::int64_t finalScore = 0;  ///< With the level bonus.
  int bonusPercent = 0;
  bool isNewBest = false;

  engine::Task countUp;
  engine::Task reveal;
  engine::Task flash;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
