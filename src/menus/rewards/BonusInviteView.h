#pragma once

#include "menus/rewards/Offer.h"
#include "menus/rewards/Rewards.h"

namespace zumbalo::menus {

/// The free-rings panel beside the friends' scores on tall screens: a video, a share, an e-mail and a text message.
class BonusInviteView {
public:
  BonusInviteView(shell::Context& services, engine::Group& disp, Rewards& rules);

  /// Also finds out afresh which offers can be taken.
  void show();
  void hide();

private:
  /// `service` names the offer in the alert that a disabled one answers with.
  void onTap(Offer& offer, std::string_view service, void (BonusInviteView::*take)());
  void takeVideo();
  void takeTwitter();
  void takeEmail();
  void takeSms();

  void setVideoReward();
  void showRewards();
  bool canShare(engine::ShareKind kind) const;
  void animButtonPop(Offer& offer, std::function<void()> onComplete);
  /// The same under the busy indicator.
  void animBusyPop(Offer& offer, std::function<void()> onComplete);

  shell::Context& context;
  Rewards& rewards;
  engine::Group group;
  engine::Image bkgr;
  Offer videoad;
  Offer twitter;
  Offer email;
  Offer feedback;
  bool isTouchEnabled = false;
  engine::Task lock;
  engine::Tasks pops;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
