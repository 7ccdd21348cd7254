/*
 * Fills and opens a popup on each LevelUp event, and sends CheckUserStats once it has faded out.
 */
#include "menus/progression/LevelUpPopup.h"

#include <fmt/format.h>

namespace zumbalo::menus {
namespace {

constexpr double roomOnStar = 56;
constexpr double roomOnBoard = 260;

}  // namespace

LevelUpPopup::LevelUpPopup(DashboardGroup& menus) : Popup(menus, "menus/txt-lvlup", {0, -80}) {
  listeners += dashboard.scope.on<gameplay::LevelUp>([this](auto& event) { announce(event.level); });
}

void LevelUpPopup::announce(int level) {
  txtLvl.setNumber(level);
  txtLvl.fitWidth(roomOnStar);
  // The level doubles as the percentage: level 7 reads "New Score Bonus 7%". GameoverScreen takes
  // its bonus from the user's level too.
  txtDesc.setText(fmt::format("New Score Bonus {}%", level));
  txtDesc.fitWidth(roomOnBoard);
  animPopIn();
}

void LevelUpPopup::close() {
  animFadeOut({.onComplete = [this] { dashboard.scope.send(gameplay::CheckUserStats{}); }});
}

}  // namespace zumbalo::menus
