/*
 * Draws a reward when the bar is complete, shows it, and sends it to the scope once the player
 * takes it.
 */
#include "menus/progression/DailyBonusPopup.h"

#include <fmt/format.h>

#include "menus/progression/DailyBonus.h"

namespace zumbalo::menus {
namespace {

constexpr double roomForAmount = 104;

}  // namespace

DailyBonusPopup::DailyBonusPopup(DashboardGroup& menus) : Popup(menus, "menus/txt-dailybonus", {0, -80}) {
  closeBtn.isVisible = false;
  onPress(getBtn, [this] { collect(); });
  listeners += dashboard.scope.on<gameplay::BonusBarComplete>([this] { offer(); });
}

void DailyBonusPopup::offer() {
  // Drawn once and kept, so that collect pays exactly what was shown. A temporary DailyBonus will
  // do, as its state lives in the record.
  reward = DailyBonus{context}.drawReward();
  const bool isRings = reward.typeBonus == shell::CostType::Soft;
  icon.setImage(context.sprites.frame(isRings ? "menus/icon-ring-big" : "menus/icon-diamond-big"));
  // Five diamonds read "x5", five rings just "5".
  txt.setText(fmt::format("{}{}", isRings ? "" : "x", reward.bonusValue));
  txt.fitWidth(roomForAmount);
  animPopIn();
}

void DailyBonusPopup::collect() {
  dashboard.scope.send(reward);
  animFadeOut();
}

}  // namespace zumbalo::menus
