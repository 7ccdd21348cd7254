#pragma once

#include <optional>

#include "menus/rewards/BonusInviteView.h"
#include "menus/social/ScoresView.h"
#include "ui/MenuOvly.h"

namespace zumbalo::menus {

/// The main menu's first page: the friends' scores and, where the screen has room, the free-rings panel.
class SocialMenu : public ui::MenuOvly {
public:
  SocialMenu(DashboardGroup& dashboard, const online::SocialLogin& login, Rewards& rules);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;

private:
  Rewards& rewards;
  ScoresView scoresView;
  std::optional<BonusInviteView> bonusInviteView;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
