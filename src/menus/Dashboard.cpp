/*
 * Game events decide here when the menu layer as a whole is seen. Showing is immediate; leaving
 * may take a while, during which the shield lies over the menus and swallows touches. Both ways
 * cancel a pending hide, so the latest event wins.
 */
#include "menus/Dashboard.h"

#include "menus/Events.h"
#include "online/Online.h"

namespace zumbalo::menus {

using namespace gameplay;

Dashboard::Dashboard(shell::Context& context, Scope& scope, online::Online& online)
    : group(context, scope),
      rewards(group, online),
      socialMenu(madeIf<SocialMenu>(context.globals.socialMenu, online.facebook, rewards)),
      moreGameMenu(group, online.customBanner),
      shield(scope.group, context.globals.contentSize(), {.fill = engine::colors::hitArea}, engine::hidden) {
  shield.onTouch(engine::swallowTouch);
  listeners += scope.onAny<TitleScreenTouch, ShowGameOverMenu>([this] { show(); });
  listeners += scope.on<Pause>([this](auto& event) {
    if (!event.skipMenu) show();
  });
  // A Resume without a time hides the menus at once.
  listeners += scope.on<Resume>([this](auto& event) { leave(event.time.value_or(0ms)); });
  listeners += scope.on<PlayButtonPressed>([this](auto& event) { leave(event.delay); });
  // A retry only blocks touches; the menus stay in view until Reset hides them.
  listeners += scope.on<RetryBtn>([this] { blockTouches(); });
  listeners += scope.on<Reset>([this] { leave(0ms); });
  if (context.globals.prodMode) return;
  listeners += context.engine.trace.listen([this](const engine::EventId& event) {
    if (event.name == "onGameEvent") group.context.log("DASHBOARD onGameEvent {} {}", event.phase, group.isVisible);
  });
}

void Dashboard::show() {
  // Otherwise a hide still waiting from leave would take away the menus just shown.
  hiding.cancel();
  shield.isVisible = false;
  group.isVisible = true;
  group.toFront();
}

void Dashboard::hide() {
  hiding.cancel();
  // Sent while the group is still visible, so that open popups close along with it.
  group.events.send(DashboardHide{});
  group.isVisible = false;
  shield.isVisible = false;
}

void Dashboard::leave(engine::Millis time) {
  // Menus already hidden send no second DashboardHide. Otherwise, a time of 350 ms raises the
  // shield now and hides the group 350 ms later.
  if (!group.isVisible) return;
  if (time > 0ms) {
    blockTouches();
    hiding = group.context.clock.after(time, [this] { hide(); });
  } else {
    hide();
  }
}

void Dashboard::blockTouches() {
  shield.isVisible = true;
  // show brings the menu group to the front, so the shield has to be raised above it again each
  // time.
  shield.toFront();
}

}  // namespace zumbalo::menus
