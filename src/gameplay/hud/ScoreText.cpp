/*
 * Shows the total that comes with DistributePoints, adding nothing up itself, so a missed event
 * would be put right by the next one; Init sets it back to 0.
 */
#include "gameplay/hud/ScoreText.h"

namespace zumbalo::gameplay {
namespace {

constexpr double roomForBadge = 70;

}  // namespace

ScoreText::ScoreText(HudLayer& hud)
    : txt(hud.group, hud.context.charsets[shell::Charset::HudScore], "0", {},
          {.x = hud.left() + HudLayer::xBorder + roomForBadge,
           .y = hud.bottom() - HudLayer::yBorder,
           .anchor = engine::anchors::bottomLeft}) {
  listeners += hud.scope.on<Init>([this] { txt.setNumber(0); });
  listeners += hud.on<DistributePoints>([this](auto& goal) { txt.setNumber(goal.score); });
}

}  // namespace zumbalo::gameplay
