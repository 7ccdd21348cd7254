/*
 * Pays rings and diamonds for videos and shares. A video goes from watchVideo(), which stores the
 * promise and sends ShowAd, to endVideo(), which pays or alerts; a share goes through payShare().
 * Both meet in credit(). The VideoAdComplete event takes a path of its own to countVideo(), which
 * notes what the later offers depend on.
 */
#include "menus/rewards/Rewards.h"

#include <utility>

#include "online/Online.h"
#include "shell/AdEvents.h"
#include "ui/Twitter.h"

namespace zumbalo::menus {

using engine::ShareKind;
using shell::CostType;
using shell::Reward;

Rewards::Rewards(DashboardGroup& dashboard, online::Online& services)
    : context(dashboard.context), scope(dashboard.scope), online(services) {
  listeners += context.app.on<shell::VideoAdComplete>([this] { countVideo(); });
  listeners += scope.on<gameplay::GameOver>([this] { nextGameFinish = false; });
}

const Reward& Rewards::videoReward() const {
  const shell::VungleConfig& video = context.config().ads.vungle;
  const std::optional<std::int64_t>& firstVideo = context.data.user.vungleTimeout;
  // With a first video at 1000 and a timeout of 600, the reduced reward holds up to and including
  // 1600. Before any first video the full reward applies.
  const bool isReduced = firstVideo && context.engine.ports.wallClock.now() - video.rewardTimeout <= *firstVideo;
  return isReduced ? video.timeoutReward : video.reward;
}

void Rewards::selectVideoProvider() { online.adsLibrary.setCurrentProvider(engine::AdProvider::Vungle); }

// Until a video has completed, the offer stands without asking the library. From then to the next
// game over, the library must have an ad.
bool Rewards::canOfferVideo() const { return !nextGameFinish || online.adsLibrary.isAdAvailable(); }

void Rewards::watchVideo(const Reward& promised) {
  owed = promised;
  context.engine.dialogs.setBusy(true);
  context.app.send(
      shell::ShowAd{.type = shell::AdType::Video, .onComplete = [this](bool success) { endVideo(success); }});
}

void Rewards::endVideo(bool isWatched) {
  // The debt is emptied as it is read, so a second report of the same video's end pays nothing.
  const std::optional<Reward> reward = std::exchange(owed, std::nullopt);
  if (!reward) return;
  context.engine.dialogs.setBusy(false);
  if (!isWatched) {
    alertUnavailable("Ad");
    return;
  }
  credit(*reward);
  context.engine.dialogs.showAlert({.title = "Thanks for Watching!",
                                    .message = fmt::format("You have received +{} {}!", reward->value.value_or(0),
                                                           reward->type == CostType::Soft ? "rings" : "diamond(s)")});
}

void Rewards::countVideo() {
  // Only the first video sets the time; later ones leave it, so they do not prolong the reduced
  // period.
  if (!context.data.user.vungleTimeout) {
    context.data.user.vungleTimeout = context.engine.ports.wallClock.now();
    context.data.save();
  }
  nextGameFinish = true;
  changed.emit();
}

void Rewards::shareOnFacebook() {
  const shell::Share& share = context.config().facebook.share;
  if (online.facebook.sharePopup(share)) payShare(ShareKind::Facebook, share.reward);
}

void Rewards::shareOnTwitter(const engine::ShareOptions& post) {
  const shell::TwitterConfig& twitter = context.config().twitter;
  const bool hasOpened = hasTwitterPopup() ? ui::Twitter{context.engine.ports.sharing}.sharePopup(post)
                                           : context.openUrl("https://twitter.com/" + twitter.id);
  if (hasOpened) payShare(ShareKind::Twitter, twitter.share.reward);
}

bool Rewards::hasTwitterPopup() const { return context.globals.device == "apple"; }

void Rewards::alertUnavailable(std::string_view service) {
  context.engine.dialogs.showAlert(
      {.title = fmt::format("{} Error / Unavailable!", service), .message = "Please try again later."});
}

void Rewards::payShare(ShareKind kind, const Reward& reward) {
  // insert() tells whether the kind was new, so one that is already in the set earns nothing more.
  if (paidShares.insert(kind).second) credit(reward);
}

void Rewards::credit(const Reward& reward) {
  const std::int64_t value = reward.value.value_or(0);
  context.data.user.balance(reward.type) += value;
  // Saved before the events go out, so listeners hear of a balance that has already been updated.
  context.data.save();
  scope.send(reward.type == CostType::Soft ? gameplay::ItemPurchased{.rings = value}
                                           : gameplay::ItemPurchased{.diamonds = value});
  changed.emit();
}

}  // namespace zumbalo::menus
