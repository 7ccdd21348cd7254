/*
 * Turns layer events into a row of lives: HudStart fills it, a caught LifeFruit adds one and
 * HudDead takes one away. Losing the last sends GameOver to the scope.
 */
#include "gameplay/hud/LifeIcon.h"

#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {
namespace {

constexpr double rowDepth = 50;

}  // namespace

LifeIcon::LifeIcon(HudLayer& layer) : hud(layer), row(hud, "hud/icon-life", rowDepth) {
  listeners += hud.on<HudStart>([this](auto& game) {
    hud.context.log("STARTING LIFE ICON {}", nameOf(game.mode));
    isCounting = game.mode != shell::GameMode::Timed;
    if (isCounting) addLives(game.lives);
  });
  listeners += hud.on<HudDead>([this] { loseLife(); });
  listeners += hud.on<DistributePoints>([this](auto& goal) {
    if (isCounting && goal.target.kind == ObjectKind::LifeFruit) addLives(1);
  });
}

void LifeIcon::addLives(int count) {
  row.add(count);
  row.toFront();
}

void LifeIcon::loseLife() {
  // The row is empty in a timed game or after the last life, so GameOver is not sent again.
  if (row.size() == 0) return;
  row.removeLast();
  if (row.size() > 0) return;
  isCounting = false;
  hud.scope.send(GameOver{});
}

}  // namespace zumbalo::gameplay
