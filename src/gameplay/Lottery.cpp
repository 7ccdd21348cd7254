/*
 * Draws the prize for a throw from a list of percentages, made up of upgrades, bought items and
 * fixed rules. One draw is compared with the running sum, so a single prize at most comes out.
 */
#include "gameplay/Lottery.h"

#include <array>

#include "shell/Context.h"

namespace zumbalo::gameplay {

Lottery::Lottery(shell::Context& services, Scope& scope)
    : context(services),
      moreGolden(context, scope, shell::Item::MoreGolden),
      moreRainbows(context, scope, shell::Item::MoreRainbows) {}

Lottery::Prize Lottery::getLuckyItem(shell::GameMode mode) {
  using shell::SpawnKind;
  using shell::Upgrade;
  struct Share {
    Prize prize;
    double percent;
  };
  const auto percentOf = [this](Upgrade upgrade) -> double { return context.data.effectOf(upgrade).percent; };
  const shell::GameConfig& rules = context.config().game;
  // Timed games offer a clock in the slot where other modes offer a life.
  const bool isTimed = mode == shell::GameMode::Timed;
  // Where they add up to more than 100, the last ones lose.
  const std::array shares{
      isTimed ? Share{{SpawnKind::Clock}, percentOf(Upgrade::Clock)}
              : Share{{SpawnKind::Life}, percentOf(Upgrade::Lives)},
      Share{{SpawnKind::Bomb}, static_cast<double>(rules.bomb.percent)},
      Share{{SpawnKind::Golden}, percentOf(Upgrade::GoldenFruit) + moreGolden.effect()},
      Share{{SpawnKind::Rainbow}, percentOf(Upgrade::Frenzy) + moreRainbows.effect()},
      Share{{SpawnKind::Special}, percentOf(Upgrade::Specials)},
      Share{{.isLucky = true}, percentOf(Upgrade::Lucky)},
      Share{{SpawnKind::Magnet}, static_cast<double>(rules.magnet.percent)},
  };
  const int drawn = context.random.between(1, 100);
  double sum = 0;
  for (const Share& share : shares) {
    // With shares of 5, 10 and 3, draws of 1 to 5 take the first, 6 to 15 the second and 16 to 18
    // the third. The rest fall through to an empty prize. As the draw is at least 1, a share of 0
    // never wins.
    sum += share.percent;
    if (sum >= drawn) return share.prize;
  }
  return {};
}

}  // namespace zumbalo::gameplay
