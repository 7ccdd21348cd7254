#pragma once

#include <vector>

#include "menus/DashboardGroup.h"
#include "menus/results/FruitsIcon.h"

namespace zumbalo::menus {

/// The row of fruit caught in this game, which the pause screen and the game-over screen take turns to hold.
/// It also keeps the count of each fruit over all games.
class FruitsStats {
public:
  explicit FruitsStats(DashboardGroup& dashboard);

private:
  void animIn(engine::Group& board);
  void animOut();
  void hide();

  shell::Context& context;
  engine::Group group{engine::hidden};
  engine::Image bkgrSpace{group, context.sprites.frame("menus/bkgr-menu-space1"), {.y = -20}};
  shell::Pool<FruitsIcon> iconPool;
  std::vector<FruitsIcon*> icons;  ///< Taken from the pool for good, one for each fruit.
  gameplay::Tally tally;
  engine::Task animTrans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
