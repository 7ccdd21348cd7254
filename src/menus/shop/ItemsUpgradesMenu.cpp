/*
 * Holds the two shop lists on one board and decides when that board comes and goes. With a social
 * menu it follows that menu's events, and without one it answers the touch on the title screen.
 * The play button zooms it out in both cases.
 */
#include "menus/shop/ItemsUpgradesMenu.h"

#include "menus/Events.h"
#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {

ItemsUpgradesMenu::ItemsUpgradesMenu(DashboardGroup& dashboard)
    : MenuOvly(dashboard.context, dashboard, DashboardGroup::yShow),
      bkgr(group, shopFrame(context, "bkgr-menu", wideSuffix(context))),
      upgradesView(dashboard, group),
      itemsView(dashboard, group) {
  gameplay::Scope& scope = dashboard.scope;
  if (context.globals.socialMenu) {
    listeners += scope.on<ShowItemsUpgradsMenu>([this] { showBehindSiblings(); });
    listeners += scope.on<BackToSocial>([this] { hide(); });
  } else {
    listeners += scope.on<gameplay::TitleScreenTouch>([this](auto& event) {
      if (event.menu) {
        showBehindSiblings();
      } else {
        animZoomIn({.time = event.time, .delay = event.delay.value_or(0ms)});
      }
    });
  }
  listeners += scope.on<gameplay::PlayButtonPressed>([this](auto& event) {
    if (!isActive) return;  // A launch can go straight into a game.
    animZoomOut({.time = event.time});
    if (context.globals.socialMenu) screen.isVisible = false;
  });
}

// The lists are shown along with the board each time, as the item rows wait for the event that
// ItemsView::show sends.
void ItemsUpgradesMenu::show(const engine::Pose& pose) {
  MenuOvly::show(pose);
  upgradesView.show({.y = -40});
  itemsView.show({.y = 56});
}

}  // namespace zumbalo::menus
