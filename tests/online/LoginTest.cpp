/*
 * Drives the Facebook login with the same events that the game sends, and checks what the player
 * sees, what is stored and what the app announces. The tests with `Services` run the whole of the
 * online services and answer the login dialogs by tapping. Those with a `Rig` build one login
 * object on a `ScriptedNetwork` and call its stored `answer` themselves. A `Machine` holds the
 * files, keyring, clock and log, so building a second app on it is how a restart is tested.
 */
#include <gmock/gmock.h>

#include "online/FacebookEvents.h"
#include "online/Services.h"
#include "online/social/PlainFacebook.h"

namespace zumbalo::test {
namespace {

/// As the connect button does it, with these taps after it.
void connect(Services& app, std::initializer_list<const char*> taps) {
  // The login has to end this wait itself, whichever way it goes, so the tests look at `isBusy` or
  // at an empty screen afterwards.
  app.engine.dialogs.setBusy(true);
  app.send(online::ConnectFacebook{});
  for (const char* button : taps) EXPECT_TRUE(app.tap(button)) << button;
  app.step(2);
}

/// Answers every login as it is told to.
struct ScriptedNetwork : engine::SocialNetwork {
  void publishInstall(std::string_view /*appId*/) override {}
  engine::Subscription login(std::string_view /*appId*/, const std::vector<std::string>& permissions,
                             std::function<void(const engine::LoginAnswer&)> onAnswer) override {
    // Holds the permissions of the latest login, so a second request replaces those of the first.
    asked = permissions;
    // Kept rather than called, so the test picks the moment and the outcome. Until a login has
    // been asked for it is empty, and calling it would throw.
    answer = std::move(onAnswer);
    return {};
  }
  void showDialog(const engine::SocialDialog& /*dialog*/) override {}
  void logout() override {}

  std::vector<std::string> asked;
  std::function<void(const engine::LoginAnswer&)> answer;
};

TEST(Login, LastsUntilItExpiresOrThePlayerLogsOutAndKeepsItsTokenSecret) {
  Machine machine;
  {
    Services app(machine, {.env = shell::Env::Development});
    app.online.start();
    connect(app, {"Log in", "OK"});
    EXPECT_TRUE(app.online.facebook.isLoggedIn);
    EXPECT_FALSE(app.engine.dialogs.isBusy());
    EXPECT_THAT(app.events, testing::IsSupersetOf({"connected", "loggedIn", "error"}));
    const shell::Login& login = app.context.data.user.auth;
    // The dot takes the last digit of the seconds, so 12:00:00 to 12:00:09 all match and the
    // frames that the taps need do not matter. A missing date becomes an empty text and fails the
    // match.
    EXPECT_THAT(login.expirationDate.value_or(""), testing::MatchesRegex("2026-03-16T12:00:0.Z"));
    EXPECT_FALSE(machine.reveals(login.accessToken));
    // The same search finds this line, which shows that the check for the token above can find
    // something.
    EXPECT_TRUE(machine.reveals("[DEV] Connect Facebook Success"));
  }
  // Starts the services anew on the same machine, so a login can only come from what the earlier
  // run left there.
  const auto isRestored = [&machine](shell::Launch launch) {
    launch.env = shell::Env::Development;
    return Services(machine, launch).online.facebook.isLoggedIn;
  };
  EXPECT_TRUE(isRestored({}));
  EXPECT_FALSE(isRestored({.cancelAuth = true}));

  // In Unix seconds this start lies in May 2033, long after the expiry in March 2026.
  const std::int64_t today = std::exchange(machine.wallClock.start, 2'000'000'000);
  EXPECT_FALSE(isRestored({}));
  // Back before the expiry, so that the last refusal is due to the logout and not to the date.
  machine.wallClock.start = today;

  Services(machine, {.env = shell::Env::Development}).send(online::DisconnectFacebook{});
  EXPECT_FALSE(isRestored({}));
  EXPECT_TRUE(machine.keyring.secrets.empty());
}

TEST(Login, ThatIsCancelledOrSwitchedOffEndsTheWaitAndStoresNothing) {
  const auto check = [](const json& patch, std::initializer_list<const char*> taps) {
    Machine machine(patch);
    Services app(machine);
    connect(app, taps);
    EXPECT_TRUE(app.look().empty());
    EXPECT_FALSE(app.online.facebook.isLoggedIn);
    EXPECT_TRUE(machine.keyring.secrets.empty());
  };
  check(json::object(), {"Cancel"});
  check(json::object(), {"Log in", "Cancel"});
  // A null in a merge patch removes the member, so the configuration has no `appId`. No dialog
  // opens then, which is why there is nothing to tap, but the wait must end all the same.
  check({{"facebook", {{"appId", nullptr}}}}, {});
}

TEST(Login, ThatFailsSaysSo) {
  Rig rig;
  ScriptedNetwork network;
  const online::Facebook facebook(rig.context, network);
  rig.engine.dialogs.setBusy(true);
  rig.context.app.send(online::ConnectFacebook{});
  // No frame has run since the event, so the event must reach the network before `send` returns.
  network.answer({.outcome = engine::LoginAnswer::Outcome::Error});
  EXPECT_TRUE(rig.sees("Facebook Error"));
  EXPECT_FALSE(rig.engine.dialogs.isBusy());
}

TEST(Login, AsksBeforeItAsksTheNetworkForTheFriendsList) {
  Rig rig;
  ScriptedNetwork network;
  const online::Facebook facebook(rig.context, network);
  rig.context.app.send(online::ConnectFacebook{});
  network.answer({.outcome = engine::LoginAnswer::Outcome::LoggedIn, .token = "first"});
  // The first login asks for no permissions. The friends list is asked for by a second one, and
  // only after the player has agreed to it.
  EXPECT_TRUE(network.asked.empty());
  EXPECT_TRUE(rig.sees("View Friends' Scores"));
  EXPECT_TRUE(
      rig.sees("To see your friends' scores, you must also grant Zumbalo access to your friends list. "
               "Do it now?"));
  ASSERT_TRUE(rig.tap("OK"));
  EXPECT_THAT(network.asked, testing::ElementsAre("user_friends"));
}

TEST(Login, InOneStepKeepsARecordOfItsOwn) {
  Machine machine;
  ScriptedNetwork network;
  Rig rig(machine);
  const online::PlainFacebook facebook(rig.context, network);
  rig.context.app.send(online::ConnectFacebook{});
  EXPECT_EQ(network.asked, rig.context.config().facebook.permissions);
  network.answer({.outcome = engine::LoginAnswer::Outcome::LoggedIn, .token = "plain"});
  // The token stays out of the user record that the two-step login uses.
  EXPECT_TRUE(rig.context.data.user.auth.accessToken.empty());

  // The first rig still lives, so its login must have been stored when the answer came and not
  // when the rig ends.
  Rig next(machine);
  const online::PlainFacebook restored(next.context, network);
  next.context.app.send(shell::ServerResponse{});
  EXPECT_TRUE(restored.isLoggedIn);
}

TEST(Login, OpensTheInvitationAndTheSharePopup) {
  Machine machine;
  Services app(machine);
  connect(app, {"Log in", "OK"});
  app.send(online::ShowInviteDialog{});
  EXPECT_TRUE(app.sees("Invite friends"));
  app.send(online::ShareFacebook{{.message = "Look"}});
  // Stops the test if nothing was shared, because the next line reads the first entry.
  ASSERT_EQ(machine.sharing.shown.size(), 1);
  EXPECT_EQ(machine.sharing.shown[0].second.message, "Look");
}

}  // namespace
}  // namespace zumbalo::test
