#pragma once

#include "engine/scene/Shape.h"
#include "engine/time/Task.h"
#include "menus/DashboardGroup.h"
#include "menus/shop/ItemsUpgradesMenu.h"
#include "menus/shop/ShopCoin.h"

namespace zumbalo::online {
class Online;
}

namespace zumbalo::menus {

/// The menu layer. It builds every menu and shows or hides them as a whole; each menu follows the scope by itself.
/// The menus are made in the order in which they are drawn and must hear the events.
class Dashboard {
public:
  Dashboard(shell::Context& context, gameplay::Scope& scope, online::Online& online);

private:
  void show();
  void hide();
  void leave(engine::Millis time);
  void blockTouches();

  DashboardGroup group;

  // SocialMenu

  // BackButton

  ItemsUpgradesMenu itemsUpgradesMenu{group};

  // PauseScreen, GameoverScreen

  // FreeRingsMenu

  // FruitsStats, the buttons, the bars and their popups

  ShopCoin shopCoin{group};

  // SettingsMenu

  // MoreGameMenu

  /// Covers the menus from the moment that the player has chosen to leave them, so that no second choice follows.
  engine::Rect shield;
  engine::Task hiding;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
