/*
 * Draws a button and a reward line made of an amount and a currency icon. Whether the offer is
 * enabled and whether it is paid are stored apart by setEnabled() and setReward(), and both leave
 * the line's strength to fadeLine(), so they can be called in either order.
 */
#include "menus/rewards/Offer.h"

#include "shell/Context.h"

namespace zumbalo::menus {
namespace {

namespace anchors = engine::anchors;

constexpr double faint = 0.5;
constexpr double iconGap = 3;
constexpr double lineRoom = 68;

}  // namespace

Offer::Offer(shell::Context& services, engine::Group& parent, std::string_view frame, engine::Vec2 place,
             const RewardLook& look)
    : Group(parent, {.x = place.x, .y = place.y}),
      context(services),
      btn(*this, context.sprites.frame(frame)),
      line(*this, {.y = look.y, .anchor = anchors::centre, .isVisible = false}),
      amount(line, context.font("SnowDream", look.fontSize), "", {}, {.anchor = anchors::right}, {-2, -2}),
      iconShadow(
          line, nullptr,
          {.x = iconGap + 1, .y = 1, .scl = look.iconScale, .anchor = anchors::left, .isVisible = look.hasIconShadow}),
      icon(line, nullptr, {.x = iconGap, .scl = look.iconScale, .anchor = anchors::left}) {
  iconShadow.tint = engine::colors::black;
}

void Offer::setReward(const shell::Reward& offered, bool isPaid) {
  shown = offered;
  paid = isPaid;
  // A reward without a value reads as a bare "+" before its icon.
  amount.setText(shown.value ? fmt::format("+{}", *shown.value) : "+");
  const engine::FrameRef currency =
      context.sprites.frame(shown.type == shell::CostType::Soft ? "menus/icon-ring" : "menus/icon-diamond");
  iconShadow.setImage(currency);
  icon.setImage(currency);
  // Shrinks a long line but never enlarges a short one: a width of 85 gives 68 / 85 = 0.8. The
  // amount and the icon are set first, as the width depends on them.
  line.setScale(std::min(1.0, lineRoom / line.width()));
  line.isVisible = true;
  fadeLine();
}

void Offer::setEnabled(bool isOn) {
  enabled = isOn;
  btn.tint = engine::Color::grey(enabled ? 1 : faint);
  fadeLine();
}

// Disabled and paid together are no fainter than either alone.
void Offer::fadeLine() { line.alpha = enabled && !paid ? 1 : faint; }

}  // namespace zumbalo::menus
