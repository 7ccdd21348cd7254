/*
 * A popup puts a board, a title and a close button over the menus. The button fades it out, while
 * the dashboard's own hiding takes it away at once.
 */
#include "menus/Popup.h"

#include "menus/Events.h"

namespace zumbalo::menus {

Popup::Popup(DashboardGroup& menus, std::string_view titleFrame, engine::Vec2 titlePlace, double homeY)
    : MenuOvly(menus.context, menus, homeY),
      dashboard(menus),
      bkgr(group, context.sprites.frame("menus/bkgr-menu-ovly")),
      title(group, context.sprites.frame(titleFrame), {.x = titlePlace.x, .y = titlePlace.y}),
      closeBtn(group, context.sprites.frame("menus/btn-quit"), {.x = 150, .y = -120}) {
  // Called through the lambda, so a subclass that overrides close changes what the button does.
  onPress(closeBtn, [this] { close(); });
  listeners += dashboard.events.on<DashboardHide>([this] {
    // A fade would run on after the dashboard has gone.
    if (isActive) hide();
  });
}

void Popup::close() { animFadeOut(); }

}  // namespace zumbalo::menus
