/*
 * Opens when a locked upgrade's row is selected, and closes again on its button, which keeps the
 * caption OK.
 */
#include "menus/shop/UnlockOvly.h"

#include "menus/shop/ShopEvents.h"

namespace zumbalo::menus {

UnlockOvly::UnlockOvly(DashboardGroup& menus, const shell::UpgradeRecord& upgrade)
    : NoteOvly(menus, "icon-unlock-question",
               fmt::format("You must reach level {} to unlock this upgrade!", upgrade.unlock)) {
  onPress(
      button, [this] { animFadeOut(); }, engine::TouchPhase::Ended);
  // The listener refers to the record itself, which must outlive this overlay.
  listeners += dashboard.events.on<UpgradeSelect>([this, &upgrade](auto& event) {
    if (event.isLocked && event.target == upgrade.name) animPopIn();
  });
}

}  // namespace zumbalo::menus
