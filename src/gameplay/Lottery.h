#pragma once

#include "gameplay/BoughtItem.h"
#include "shell/documents/GameConfig.h"
#include "shell/documents/GameMode.h"

namespace zumbalo::gameplay {

/// Draws the kind of each object of the schedule, by the shares that upgrades, items and the rules give.
class Lottery {
public:
  struct Prize {
    shell::SpawnKind kind = shell::SpawnKind::Fruit;
    bool isLucky = false;  ///< A plain fruit that bounces once on the ground.
  };

  Lottery(shell::Context& services, Scope& scope);

  Prize getLuckyItem(shell::GameMode mode);

private:
  shell::Context& context;
  BoughtItem moreGolden;
  BoughtItem moreRainbows;
};

}  // namespace zumbalo::gameplay
