/*
 * Opens a popup of three offers when the bonus button's event arrives, and hands each tap on to
 * Rewards. The reward lines are refreshed before it opens and whenever Rewards signals a change,
 * so a share paid while it is open goes faint at once.
 */
#include "menus/rewards/FreeRingsMenu.h"

#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

constexpr double buttonY = -2;
constexpr double shelfY = 54;
// An offer measures its line from its own button, so the constructor passes 57 - (-2) = 59 to
// bring the line to 57 in the popup.
constexpr double lineY = 57;

}  // namespace

FreeRingsMenu::ShelvedOffer::ShelvedOffer(shell::Context& context, engine::Group& parent, std::string_view frame,
                                          double x)
    : shelf(parent, context.sprites.frame("menus/bkgr-shelf1"), {.x = x, .y = shelfY}),
      offer(context, parent, frame, {x, buttonY}, {.y = lineY - buttonY, .fontSize = 14, .iconScale = 0.75}) {}

FreeRingsMenu::FreeRingsMenu(DashboardGroup& menus, Rewards& rules)
    : Popup(menus, "menus/txt-freerings", {0, -90}), rewards(rules) {
  onTap(facebook.offer, [this] { rewards.shareOnFacebook(); });
  onTap(twitter.offer, [this] {
    // A copy, as the folder is changed for this popup's post alone.
    engine::ShareOptions post = context.config().twitter.share;
    if (post.image) post.image->folder = engine::Folder::Resources;
    rewards.shareOnTwitter(post);
  });
  // Read at the tap, so the reward promised is the one the shelf shows then.
  onTap(videoad.offer, [this] { rewards.watchVideo(videoad.offer.reward()); });

  listeners += rewards.changed.listen([this] { showRewards(); });
  listeners += dashboard.scope.on<BonusButtonPressed>([this] {
    rewards.selectVideoProvider();
    showRewards();
    animPopIn();
  });
}

void FreeRingsMenu::onTap(Offer& offer, std::function<void()> action) {
  onPress(offer, [this, action = std::move(action)] {
    action();
    context.play(shell::Sfx::Click);
  });
}

void FreeRingsMenu::showRewards() {
  facebook.offer.setReward(context.config().facebook.share.reward, rewards.isPaid(engine::ShareKind::Facebook));
  twitter.offer.setReward(context.config().twitter.share.reward, rewards.isPaid(engine::ShareKind::Twitter));
  videoad.offer.setReward(context.config().ads.vungle.reward);
}

void FreeRingsMenu::close() {
  Popup::close();
  context.play(shell::Sfx::Click);
}

}  // namespace zumbalo::menus
