/*
 * Redraws the badge from the multiplier in three kinds of layer event. The group starts hidden,
 * and the first of these events reveals it.
 */
#include "gameplay/hud/MultiplierText.h"

#include <string>

namespace zumbalo::gameplay {
namespace {

constexpr double radius = 38;
constexpr engine::ShapeStyle discStyle{
    .fill = engine::Color::bytes(231, 244, 185), .stroke = {0, 0.25, 0}, .strokeWidth = 3.5};
constexpr double textScale = 0.6;
constexpr double textRoom = 52;

}  // namespace

MultiplierText::MultiplierText(HudLayer& hud)
    : group(hud.group, {.x = hud.left() + 25, .y = hud.bottom() - 18, .isVisible = false}),
      bkgr(group, radius, discStyle),
      txt(group, hud.context.charsets[shell::Charset::Snowdream1], "x1", {},
          {.x = -20, .anchor = engine::anchors::bottomLeft}) {
  // A generic lambda can serve all three event types because each has a mult field.
  const auto follow = [this](auto& event) { show(event.mult); };
  listeners += hud.onAny<HudStart, HudDead, DistributePoints>(follow);
}

void MultiplierText::show(int mult) {
  group.isVisible = true;
  txt.setText("x" + std::to_string(mult));
  // Fitted again after each change of text, since x100 must keep to the same 52 units of room as
  // x1.
  txt.fitWidth(textRoom, textScale);
}

}  // namespace zumbalo::gameplay
