/*
 * Turns the app's social events into plug-in calls and keeps the token in the one field of the
 * user record that `record` points to. A subclass's `connect` goes through `login` to `complete`,
 * which stores the token and sends `FacebookConnected`; `restore` sends the same event for a token
 * already stored. The listener for that event sets `isLoggedIn`, so both ways end alike.
 */
#include "online/social/SocialLogin.h"

#include <array>
#include <ctime>

#include "online/FacebookEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {
namespace {

using engine::LoginAnswer;

/// "2026-01-15T12:00:00Z"
std::string isoDate(std::time_t secondsSinceEpoch) {
  // `gmtime_r` gives UTC, which the literal Z in the format promises.
  std::tm utc{};
  gmtime_r(&secondsSinceEpoch, &utc);
  // A date with a four-digit year takes 20 characters, so 32 are enough. The count that `strftime`
  // returns sets the length of the string.
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc)};
}

}  // namespace

SocialLogin::SocialLogin(shell::Context& services, engine::SocialNetwork& plugin, shell::Login shell::UserRecord::*key)
    : isLoggedIn(services.globals.socialLoggedIn),
      context(services),
      config(services.config().facebook),
      api(plugin),
      record(key) {
  if (!context.globals.prodMode) {
    listeners += context.engine.trace.listen([this](const engine::EventId& id) {
      if (id.name == ConnectFacebook::id.name) context.log("FACEBOOK >> phase: {}", id.phase);
    });
  }
  listeners += context.app.on<ConnectFacebook>([this] { connect(); });
  listeners += context.app.on<FacebookConnected>([this] { isLoggedIn = true; });
  listeners += context.app.on<DisconnectFacebook>([this] { disconnect(); });
  listeners += context.app.onAny<ShowInviteDialog, SubmitInvite>([this] { showInviteDialog(); });
  listeners += context.app.on<ShareFacebook>([this](auto& event) { sharePopup(event.options); });

  // Without an app id the listeners above still stand, but `login` gives up at once, so connecting
  // and inviting do nothing.
  if (!config.appId) return;
  context.log("FACEBOOK >> INIT >> appId: {}", *config.appId);
  api.publishInstall(*config.appId);
}

bool SocialLogin::sharePopup(const engine::ShareOptions& options) {
  context.log("FACEBOOK >> share popup");
  return context.engine.ports.sharing.show(engine::ShareKind::Facebook, options);
}

void SocialLogin::login(const std::vector<std::string>& permissions,
                        std::function<void(const LoginAnswer&)> onLoggedIn) {
  if (!config.appId) {
    context.engine.dialogs.setBusy(false);
    return;
  }
  pendingLogin =
      api.login(*config.appId, permissions, [this, onLoggedIn = std::move(onLoggedIn)](const LoginAnswer& answer) {
        if (answer.outcome == LoginAnswer::Outcome::LoggedIn) {
          onLoggedIn(answer);
          return;
        }
        // A login that was not completed ends here quietly; only a real error is logged and passed
        // to the subclass's `onLoginError`.
        context.engine.dialogs.setBusy(false);
        if (answer.outcome != LoginAnswer::Outcome::Error) return;
        context.log.force("FACEBOOK >> the login failed");
        onLoginError();
      });
}

void SocialLogin::complete(const LoginAnswer& answer) {
  shell::Login& stored = context.data.user.*record;
  // An empty token or a missing expiry leaves the stored value as it was.
  if (!answer.token.empty()) stored.accessToken = answer.token;
  if (answer.expiry) {
    stored.exp = answer.expiry;
    stored.expirationDate = isoDate(*answer.expiry);
  }
  context.data.save();
  context.engine.dialogs.setBusy(false);
  // The token must be in the record before this goes out: `ScoresSync` answers the event by
  // looking for `user.auth.accessToken`.
  context.app.send(FacebookConnected{});
}

void SocialLogin::restore() {
  const shell::Login& stored = context.data.user.*record;
  // A login without `exp` counts as still good. One that expires at 1000 has already expired when
  // the clock reads 1000.
  const bool hasExpired = stored.exp && *stored.exp <= context.engine.ports.wallClock.now();
  if (!stored.accessToken.empty() && !hasExpired) context.app.send(FacebookConnected{});
}

void SocialLogin::disconnect() {
  isLoggedIn = false;
  // Clears only this kind's field; a token under the other key stays.
  context.data.user.*record = {};
  api.logout();
  context.data.social.reset();
  context.data.save();
}

void SocialLogin::showInviteDialog() {
  // The invitation needs a logged-in player but does not call `complete`, so this login is neither
  // stored nor announced.
  login({}, [this](const LoginAnswer&) {
    api.showDialog({.kind = "apprequests", .appId = config.appId.value_or(""), .message = "download this game!"});
  });
}

}  // namespace zumbalo::online
