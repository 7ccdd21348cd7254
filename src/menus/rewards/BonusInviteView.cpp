/*
 * Runs a panel of four offers. A tap goes through the handler made in onTap(), which locks the
 * panel for a moment and then either calls the offer's take method or answers with an alert. The
 * take methods pulse their button and act when the pulse has ended: the video and the Twitter
 * share go to Rewards, the e-mail and the text message straight to the sharing port. When Rewards
 * signals a change, the reward lines are drawn again.
 */
#include "menus/rewards/BonusInviteView.h"

#include "shell/AdEvents.h"
#include "ui/Press.h"

namespace zumbalo::menus {
namespace {

using engine::ShareKind;

constexpr engine::Vec2 home{158, 0};
constexpr RewardLook rewardLook{.y = 17, .fontSize = 12, .iconScale = 0.5, .hasIconShadow = true};
constexpr auto lockTime = 250ms;
constexpr auto popTime = 150ms;
constexpr double popScale = 1.2;

}  // namespace

BonusInviteView::BonusInviteView(shell::Context& services, engine::Group& disp, Rewards& rules)
    : context(services),
      rewards(rules),
      group(disp, engine::hidden),
      bkgr(group, context.sprites.frame("social/bkgr-right")),
      videoad(context, group, "social/btn-videoad", {0, -62}, rewardLook),
      twitter(context, group, "social/btn-twitter", {0, 2}, rewardLook),
      email(context, group, "social/btn-email", {-22, 62}),
      feedback(context, group, "social/btn-feedback", {22, 62}) {
  onTap(videoad, "Ad", &BonusInviteView::takeVideo);
  onTap(twitter, "Twitter", &BonusInviteView::takeTwitter);
  onTap(email, "Email", &BonusInviteView::takeEmail);
  onTap(feedback, "SMS", &BonusInviteView::takeSms);

  listeners += rewards.changed.listen([this] { showRewards(); });
  // The offer then stays disabled until a later show() finds that it can be taken again.
  listeners += context.app.on<shell::VideoAdComplete>([this] { videoad.setEnabled(false); });
}

void BonusInviteView::show() {
  group.showAt({}, home);
  isTouchEnabled = true;
  showRewards();
  if (context.config().ads.vungle.isActive) {
    // canOfferVideo() may ask the ads library, so the provider is set there first.
    rewards.selectVideoProvider();
    videoad.setEnabled(rewards.canOfferVideo());
  }
  twitter.setEnabled(canShare(ShareKind::Twitter));
  email.setEnabled(canShare(ShareKind::Mail));
  // The text message has no test of its own and follows the e-mail's.
  feedback.setEnabled(email.isEnabled());
}

void BonusInviteView::hide() {
  group.isVisible = false;
  isTouchEnabled = false;
  // A lock left running would turn touch back on for a hidden panel.
  lock.cancel();
}

void BonusInviteView::onTap(Offer& offer, std::string_view service, void (BonusInviteView::*take)()) {
  offer.onTouch(ui::pressHandler(isTouchEnabled, [this, &offer, service, take] {
    // The four offers share this flag, so one tap shuts them all for 250 ms, longer than the 150
    // ms pulse.
    isTouchEnabled = false;
    lock = context.clock.after(lockTime, [this] { isTouchEnabled = true; });
    // With no video network, the video offer keeps its colours but has nothing to give.
    if (offer.isEnabled() && (&offer != &videoad || context.config().ads.vungle.isActive)) {
      (this->*take)();
    } else {
      animBusyPop(offer, [this, service] { rewards.alertUnavailable(service); });
    }
    context.play(shell::Sfx::Click);
  }));
}

void BonusInviteView::takeVideo() {
  context.engine.dialogs.setBusy(true);  // Until the video has ended or failed.
  // The reward is copied at the tap, so a change of the offer during the pulse does not alter what
  // was promised.
  animButtonPop(videoad, [this, promised = videoad.reward()] { rewards.watchVideo(promised); });
  context.logEvent("Vungle Ad Button Touch");
}

void BonusInviteView::takeTwitter() {
  const auto share = [this] { rewards.shareOnTwitter(context.config().twitter.share); };
  if (rewards.hasTwitterPopup()) {
    animBusyPop(twitter, share);
  } else {
    animButtonPop(twitter, share);
  }
  context.logEvent("Twitter Share Button Touch");
}

void BonusInviteView::takeEmail() {
  animButtonPop(email, [this] { context.engine.ports.sharing.show(ShareKind::Mail, context.config().email.share); });
  context.logEvent("Email Share Button Touch");
}

void BonusInviteView::takeSms() {
  animBusyPop(feedback, [this] {
    context.engine.ports.sharing.show(ShareKind::Sms, {.message = context.config().sms.share.message});
  });
  context.logEvent("Feedback Button Touch");
}

void BonusInviteView::setVideoReward() { videoad.setReward(rewards.videoReward()); }

void BonusInviteView::showRewards() {
  setVideoReward();
  // Being paid only dims the line: the offer can still be tapped and shared, but Rewards does not
  // pay for it again.
  twitter.setReward(context.config().twitter.share.reward, rewards.isPaid(ShareKind::Twitter));
}

bool BonusInviteView::canShare(ShareKind kind) const {
  // On a device other than "google" the answer is yes, without asking the port.
  return context.globals.device != "google" || context.engine.ports.sharing.canShow(kind);
}

void BonusInviteView::animButtonPop(Offer& offer, std::function<void()> onComplete) {
  offer.setScale(popScale);
  // Pulses are collected, not replaced, so starting one leaves the pending action of another in
  // place.
  pops += context.clock.tween(offer).to({.scl = 1}, popTime, engine::ease::outQuad).then(std::move(onComplete));
}

void BonusInviteView::animBusyPop(Offer& offer, std::function<void()> onComplete) {
  context.engine.dialogs.setBusy(true);
  animButtonPop(offer, [this, onComplete = std::move(onComplete)] {
    // Cleared before the action runs, so that a busy state set by the action itself is not
    // switched off again.
    context.engine.dialogs.setBusy(false);
    onComplete();
  });
}

}  // namespace zumbalo::menus
