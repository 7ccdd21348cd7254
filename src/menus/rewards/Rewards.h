#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "engine/events/Signal.h"
#include "engine/ports/Sharing.h"
#include "menus/DashboardGroup.h"

namespace zumbalo::online {
class Online;
}

namespace zumbalo::menus {

/// The rules of what is earned outside a game: what is on offer, and that each offer taken is paid once.
class Rewards {
public:
  Rewards(DashboardGroup& dashboard, online::Online& services);

  /// The normal reward, or the reduced one for a while after the player's first video.
  const shell::Reward& videoReward() const;
  /// Turns the ads library to the video network.
  void selectVideoProvider();
  /// A player who has just watched a video gets the next only if one is at hand, or after a game.
  bool canOfferVideo() const;
  /// Keeps the busy indicator on until the video has ended or failed, and tells the player which it was.
  void watchVideo(const shell::Reward& promised);

  void shareOnFacebook();
  /// Opens the share popup on the devices that have one, and the game's page elsewhere.
  void shareOnTwitter(const engine::ShareOptions& post);
  bool hasTwitterPopup() const;
  /// A share pays once a launch.
  bool isPaid(engine::ShareKind kind) const { return paidShares.contains(kind); }

  /// `service` opens the alert's title.
  void alertUnavailable(std::string_view service);

  /// What is on offer may have changed.
  engine::Signal<> changed;

private:
  void endVideo(bool isWatched);
  void countVideo();
  void payShare(engine::ShareKind kind, const shell::Reward& reward);
  void credit(const shell::Reward& reward);

  shell::Context& context;
  gameplay::Scope& scope;
  online::Online& online;
  std::optional<shell::Reward> owed;  ///< For the video that is running.
  bool nextGameFinish = false;        ///< A video was watched since a game last ended.
  std::set<engine::ShareKind> paidShares;
  engine::Listeners listeners;
};

}  // namespace zumbalo::menus
