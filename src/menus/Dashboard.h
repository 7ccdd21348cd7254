#pragma once

#include <optional>

#include "engine/scene/Shape.h"
#include "engine/time/Task.h"
#include "menus/DashboardGroup.h"
#include "menus/buttons/ModeButton.h"
#include "menus/buttons/PageButtons.h"
#include "menus/buttons/PauseButtons.h"
#include "menus/buttons/PlayButton.h"
#include "menus/moregames/MoreGameMenu.h"
#include "menus/options/PauseScreen.h"
#include "menus/options/SettingsMenu.h"
#include "menus/progression/DailyBonusBar.h"
#include "menus/progression/DailyBonusPopup.h"
#include "menus/progression/LevelUpPopup.h"
#include "menus/results/FruitsStats.h"
#include "menus/results/GameoverScreen.h"
#include "menus/rewards/FreeRingsMenu.h"
#include "menus/shop/ItemsUpgradesMenu.h"
#include "menus/shop/ShopCoin.h"
#include "menus/social/SocialMenu.h"
#include "menus/status/StatusBar.h"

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
  template <typename Menu, typename... Args>
  std::optional<Menu> madeIf(bool isWanted, Args&... args) {
    return isWanted ? std::optional<Menu>{std::in_place, group, args...} : std::optional<Menu>{};
  }

  void show();
  void hide();
  void leave(engine::Millis time);
  void blockTouches();

  DashboardGroup group;

  Rewards rewards;
  std::optional<SocialMenu> socialMenu;
  std::optional<BackButton> backButton = madeIf<BackButton>(group.context.globals.socialMenu);

  ItemsUpgradesMenu itemsUpgradesMenu{group};

  PauseScreen pauseScreen{group};
  GameoverScreen gameoverScreen{group};

  FreeRingsMenu freeRingsMenu{group, rewards};

  FruitsStats fruitsStats{group};
  PlayButton playButton{group};
  std::optional<BonusButton> bonusButton = madeIf<BonusButton>(group.context.config().bonusBtn);
  ModeButton modeButton{group};
  MenuButton menuButton{group};
  RetryButton retryButton{group};
  StatusBar statusBar{group};
  DailyBonusBar dailyBonusBar{group};
  LevelUpPopup levelUpPopup{group};
  DailyBonusPopup dailyBonusPopup{group};

  ShopCoin shopCoin{group};

  SettingsMenu settingsMenu{group};
  MoreGameMenu moreGameMenu;

  /// Covers the menus from the moment that the player has chosen to leave them, so that no second choice follows.
  engine::Rect shield;
  engine::Task hiding;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
