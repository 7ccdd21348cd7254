/*
 * Ties the scores panel and the optional bonus panel to the menu overlay, so that they show and
 * hide together, and moves the page in and out on title screen events.
 */
#include "menus/social/SocialMenu.h"

#include "menus/Events.h"

namespace zumbalo::menus {
namespace {

// Called within the base class's arguments, which are evaluated before the members are built: the
// scores panel looks up frames of these sheets in its constructor.
shell::Context& withSocialAtlases(shell::Context& context) {
  context.sprites.loadSheet(context.globals.isTall ? "social-wide" : "social");
  context.sprites.loadSheet("social-common");
  return context;
}

}  // namespace

SocialMenu::SocialMenu(DashboardGroup& dashboard, const online::SocialLogin& login, Rewards& rules)
    : MenuOvly(withSocialAtlases(dashboard.context), dashboard, DashboardGroup::yShow),
      rewards(rules),
      scoresView(dashboard, group, login) {
  if (context.globals.isTall) bonusInviteView.emplace(context, group, rewards);

  gameplay::Scope& scope = dashboard.scope;
  listeners += scope.on<gameplay::TitleScreenTouch>([this](auto& event) {
    // Coming from a menu, the page appears behind its siblings; otherwise it zooms in with the
    // event's timing, with no delay unless one is given.
    if (event.menu) {
      showBehindSiblings();
    } else {
      animZoomIn({.time = event.time, .delay = event.delay.value_or(0ms)});
    }
  });
  listeners += scope.on<ShowItemsUpgradsMenu>([this] { hide(); });
  listeners += scope.on<BackToSocial>([this] { showBehindSiblings(); });
  listeners += scope.on<gameplay::PlayButtonPressed>([this](auto& event) { animZoomOut({.time = event.time}); });
}

void SocialMenu::show(const engine::Pose& pose) {
  MenuOvly::show(pose);
  rewards.selectVideoProvider();
  scoresView.show();
  if (bonusInviteView) bonusInviteView->show();
}

void SocialMenu::hide() {
  MenuOvly::hide();
  scoresView.hide();
  if (bonusInviteView) bonusInviteView->hide();
}

}  // namespace zumbalo::menus
