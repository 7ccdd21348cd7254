/*
 * Logs the player in twice in a row: first with no named permissions, then, if the player agrees
 * to the question between, with `user_friends`. Only the second login reaches `complete`, so a
 * player who declines has no token stored and no `FacebookConnected` is sent. A stored login is
 * restored at `AppInit`, unless `cancelAuth` is set.
 */
#include "online/social/Facebook.h"

#include "shell/AppEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

Facebook::Facebook(shell::Context& services, engine::SocialNetwork& plugin)
    : SocialLogin(services, plugin, &shell::UserRecord::auth) {
  listeners += context.app.on<shell::AppInit>([this] {
    if (!context.globals.cancelAuth) restore();
  });
}

void Facebook::connect() {
  login({}, [this](const engine::LoginAnswer&) { askForFriends(); });
}

void Facebook::onLoginError() {
  context.engine.dialogs.showAlert({.title = "Facebook Error",
                                    .message = "Error connecting with facebook. Please try again and make sure to "
                                               "grant Zumbalo the requested permissions."});
}

void Facebook::askForFriends() {
  // Buttons count from 1 in the order listed below, so 2 is "OK". Any other value is treated as a
  // refusal.
  constexpr int okButton = 2;
  const engine::AlertOptions alert{
      .title = "View Friends' Scores",
      .message = "To see your friends' scores, you must also grant Zumbalo access to your friends list. Do it now?",
      .buttons = {"Cancel", "OK"}};
  question = context.engine.dialogs.showAlert(alert, [this](int button) {
    if (button == okButton) {
      connectWithFriends();
    } else {
      context.engine.dialogs.setBusy(false);
      context.logEvent("Connect Facebook Cancelled", {{"phase", "alert persmission friends list"}});
    }
  });
}

void Facebook::connectWithFriends() {
  login({"user_friends"}, [this](const engine::LoginAnswer& answer) {
    complete(answer);
    context.logEvent("Connect Facebook Success");
  });
}

}  // namespace zumbalo::online
