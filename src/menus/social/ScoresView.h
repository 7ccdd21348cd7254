#pragma once

#include <deque>
#include <optional>

#include "menus/DashboardGroup.h"
#include "menus/social/FacebookConnectButton.h"
#include "menus/social/FriendsList.h"
#include "menus/social/Tabs.h"
#include "ui/widgets/ButtonRect.h"

namespace zumbalo::menus {

/// The friends' scores under four tabs. Until the player logs in, a cover with the connect button lies over them.
class ScoresView {
public:
  ScoresView(DashboardGroup& dashboard, engine::Group& disp, const online::SocialLogin& socialLogin);

  /// Also goes back to the first tab, and follows the login.
  void show();
  void hide();

private:
  void showView(shell::ScoreKind chosen);
  void addFakeScoreButton();
  void postFakeScore();

  shell::Context& context;
  const online::SocialLogin& login;
  engine::Group group;
  engine::Image bkgr;
  FriendsList friendsList{context, group};
  engine::Rect inviteBtn;
  std::deque<ModeTab> tabs;  ///< In the order of the views.
  engine::Image screen;
  FacebookConnectButton facebookBtn{context, group, login};
  std::optional<ui::ButtonRect> fakeScoreBtn;
  shell::ScoreKind view = shell::ScoreKind::All;
  bool isTouchEnabled = false;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
