/*
 * Keeps a row of icons in step with the specials in hand: the start of a game fills it, a caught
 * special fruit adds one and a used special removes the last.
 */
#include "gameplay/hud/SpecialIcon.h"

#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {
namespace {

constexpr double rowDepth = 20;

}  // namespace

SpecialIcon::SpecialIcon(HudLayer& hud) : row(hud, "hud/icon-special", rowDepth) {
  listeners += hud.on<HudStart>([this](auto& game) { row.add(game.specials); });
  listeners += hud.on<UseSpecial>([this] { row.removeLast(); });
  listeners += hud.on<DistributePoints>([this](auto& goal) {
    if (goal.target.kind == ObjectKind::SpecialFruit) row.add();
  });
}

}  // namespace zumbalo::gameplay
