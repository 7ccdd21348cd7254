#pragma once

#include "menus/Popup.h"
#include "menus/rewards/Offer.h"
#include "menus/rewards/Rewards.h"

namespace zumbalo::menus {

/// The popup of the bonus button: two shares and a video, each on a shelf that names its reward.
/// Unlike the panel's, its video never pays the reduced reward.
class FreeRingsMenu : public Popup {
public:
  FreeRingsMenu(DashboardGroup& menus, Rewards& rules);

private:
  struct ShelvedOffer {
    ShelvedOffer(shell::Context& context, engine::Group& parent, std::string_view frame, double x);

    engine::Image shelf;
    Offer offer;
  };

  void onTap(Offer& offer, std::function<void()> action);
  void showRewards();
  void close() override;

  Rewards& rewards;
  ShelvedOffer facebook{context, group, "menus/btn-facebook", -96};
  ShelvedOffer twitter{context, group, "menus/btn-twitter", 0};
  ShelvedOffer videoad{context, group, "menus/btn-videoad", 96};
};

}  // namespace zumbalo::menus
