/*
 * Checks the calls to the game's server against a fake network: the configuration sync at launch,
 * and the scores and user data syncs of a logged-in player. `Services` sends the launch event as
 * it is built, so a test sets up the machine's answers first. `app.send` also runs a frame, in
 * which answers can arrive, while `app.context.app.send` runs none and leaves a request under way.
 * Results are read from the events heard, the user record and the machine's files and log.
 */
#include <gmock/gmock.h>

#include "online/FacebookEvents.h"
#include "online/ServerEvents.h"
#include "online/Services.h"

namespace zumbalo::test {
namespace {

using shell::LogoShown;

TEST(Sync, PostsTheVersionWithTheKeysOfTheEnvironment) {
  Machine machine(json{{"serverVersion", 41}});
  const Services app(machine, {.env = shell::Env::Stage});

  ASSERT_EQ(machine.http.requests.size(), 1);
  const engine::HttpRequest& request = machine.http.requests[0];
  EXPECT_EQ(request.url, "http://127.0.0.1:8117/functions/sync");
  EXPECT_EQ(request.timeout, 7000ms);
  EXPECT_EQ(request.headers.at("X-Parse-REST-API-Key"), app.context.config().parse.stage.apiKey);
  // Compared as parsed JSON, so the order of the members is free, but a missing or an additional
  // one fails.
  EXPECT_EQ(json::parse(request.body.value_or("")), (json{{"serverVersion", 41},
                                                          {"appVersionString", "1_11"},
                                                          {"lang", "en"},
                                                          {"market", app.context.globals.market}}));
}

TEST(Sync, RespondsOnceWhenBothTheAnswerAndTheLogoAreIn) {
  for (const bool isLogoFirst : {true, false}) {
    Machine machine;
    Services app(machine);
    if (isLogoFirst) {
      // Sent without a frame, so the logo is in while the answer is still on its way.
      app.context.app.send(LogoShown{});
    } else {
      app.step(5);
    }
    EXPECT_EQ(app.heard("onServerResponse"), 0);
    if (!isLogoFirst) app.context.app.send(LogoShown{});
    app.step(5);
    EXPECT_EQ(app.heard("onServerResponse"), 1);
  }
}

TEST(Sync, SendsNothingInDevelopmentOrWhenSkipped) {
  struct Case {
    shell::Env env;
    bool isSkipped;
    int answers;
  };
  // Development gives its one response without asking the server. Skipping the check gives none,
  // in either environment.
  for (const Case& run : {Case{shell::Env::Development, false, 1}, Case{shell::Env::Development, true, 0},
                          Case{shell::Env::Production, true, 0}}) {
    Machine machine;
    Services app(machine, {.env = run.env, .skipServerCheck = run.isSkipped});
    app.send(LogoShown{});
    // At 60 frames a second this is ten seconds, longer than the 7000 ms a sync request may take,
    // so a late response would be heard too.
    app.step(600);
    EXPECT_TRUE(machine.http.requests.empty());
    EXPECT_EQ(app.heard("onServerResponse"), run.answers) << nameOf(run.env) << run.isSkipped;
  }
}

TEST(Sync, AnUnusableDocumentIsNotCachedButStillForcesItsUpdate) {
  Machine machine;
  machine.answerWith({{"appUpdate", true}});
  Services app(machine);
  // A copy made after the launch, so that what the launch itself writes does not count as a
  // change.
  const auto before = machine.files.documents;
  app.send(LogoShown{});

  EXPECT_EQ(machine.files.documents, before);
  EXPECT_EQ(machine.log.count("configuration cannot be used"), 1);
  EXPECT_EQ(app.heard("appUpdateRequired"), 1);
  EXPECT_EQ(app.heard("onServerResponse"), 0);
}

TEST(Sync, AnAlertThatDoesNotBlockWinsOverTheForcedUpdate) {
  Machine machine({{"appUpdate", true}, {"ui", {{"appOpenAlert", {{"isActive", true}, {"msg", "News"}}}}}});
  Services app(machine);
  app.send(LogoShown{});
  EXPECT_TRUE(app.sees("News"));
  EXPECT_EQ(app.heard("onServerResponse"), 1);
}

TEST(Sync, WaitsForTheLastHouseImageExceptOnAFirstLaunch) {
  // Two entries are active. The third has no `isActive` and must not be fetched.
  const json entries{{{"isActive", true}, {"imgURL", ".test/fast.gif"}},
                     {{"isActive", true}, {"imgURL", ".test/slow.gif"}},
                     {{"imgURL", ".test/off.gif"}}};
  Machine machine(json{{"ads", {{"customInterstitial", entries}}}});
  bool isSlowDone = false;
  // No value leaves the request open, which holds back the slow image until `isSlowDone` is set.
  // Everything else gets a 404, and that ends the wait for an image as well as a picture would.
  machine.http.respond = [&](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
    if (request.url.find("slow") != std::string::npos && !isSlowDone) return std::nullopt;
    return engine::HttpResponse{.status = 404};
  };

  Services first(machine, {.firstPlay = true});
  first.send(LogoShown{});
  EXPECT_EQ(first.heard("onServerResponse"), 1);
  EXPECT_FALSE(first.online.customInterstitial.isEnabled);

  // Forgets the requests of the first launch, so that the count at the end is for the second
  // alone.
  machine.http.requests.clear();
  Services app(machine);
  app.send(LogoShown{});
  app.step(5);
  EXPECT_EQ(app.heard("onServerResponse"), 0);
  isSlowDone = true;
  app.step(5);
  EXPECT_EQ(app.heard("onServerResponse"), 1);
  // The sync and the two active images: 1 + 2.
  EXPECT_EQ(machine.http.requests.size(), 3);
}

// A player with a token, on services that skip the launch sync so that it adds no request or event
// of its own. `user` refers into `app` and therefore has to be declared after it.
struct Calls : testing::Test {
  Calls() { user.auth.accessToken = "secret-token"; }

  Machine machine;
  Services app{machine, {.skipServerCheck = true}};
  shell::UserRecord& user = app.context.data.user;
};

TEST_F(Calls, AScoresSyncTakesTheScoresThatTheAnswerHasAndKeepsTheRest) {
  using shell::GameMode;
  for (const GameMode mode : shell::allOf<GameMode>) user.scores[mode] = 500;
  // One score comes as text and one as a number, and both must be understood. There is none for
  // Challenge.
  machine.answerWith({{"login", {{"score_puzzle", "900"}, {"score_timed", 20}, {"access_token", "secret-token"}}}});
  app.send(online::SyncScores{});

  // The request carries the player's own 500, from before the answer is applied.
  EXPECT_EQ(json::parse(machine.http.requests.back().body.value_or(""))["scores"]["timed"], 500);
  EXPECT_EQ(app.heard("syncComplete"), 1);
  EXPECT_EQ(user.scores[GameMode::Puzzle], 900);
  // The server's score counts even when it is lower: 20 replaces 500.
  EXPECT_EQ(user.scores[GameMode::Timed], 20);
  EXPECT_EQ(user.scores[GameMode::Challenge], 500);
  EXPECT_TRUE(machine.files.documents.contains("social.json"));
  EXPECT_FALSE(machine.reveals("secret-token"));

  // An answer without a `login` table must leave the earlier scores alone.
  machine.answerWith(json::object());
  app.send(online::SyncScores{});
  EXPECT_EQ(user.scores[GameMode::Puzzle], 900);
}

TEST_F(Calls, ABestSetWhileTheScoresSyncIsUnderWayStays) {
  user.scores[shell::GameMode::Timed] = 500;
  machine.answerWith({{"login", {{"score_timed", 500}}}});
  app.context.app.send(online::SyncScores{});
  // Set after the request has gone out with 500 and before a frame can bring the answer. The 500
  // that comes back must not undo the 700.
  user.scores[shell::GameMode::Timed] = 700;
  ASSERT_TRUE(app.until("syncComplete", 10));
  EXPECT_EQ(user.scores[shell::GameMode::Timed], 700);
}

TEST_F(Calls, AScoresSyncThatFailsOrOutlivesTheLoginChangesNothing) {
  // The result is a text where an object is expected, which must end in an error event.
  machine.answerWith("no table");
  app.send(online::SyncScores{});
  EXPECT_EQ(app.heard("error"), 1);

  machine.answerWith({{"login", {{"score_all", 5}}}});
  app.context.app.send(online::SyncScores{});
  // Logs out while the sync is still open, so its answer arrives for a login that has ended. The
  // sync after it finds no login at all and asks for one.
  app.send(online::DisconnectFacebook{});
  app.send(online::SyncScores{});
  EXPECT_EQ(app.heard("loginRequired"), 1);
  EXPECT_EQ(app.heard("syncComplete"), 0);
  EXPECT_FALSE(app.context.data.social);
}

TEST_F(Calls, AFailedUserDataSyncAlertsAndEndsTheWait) {
  app.engine.dialogs.setBusy(true);
  // With no `access_token` in the data, nothing may be sent.
  app.send(online::SyncUserData{json::object()});
  EXPECT_TRUE(machine.http.requests.empty());

  app.send(online::SyncUserData{json{{"access_token", "secret-token"}}});
  EXPECT_THAT(app.events, testing::IsSupersetOf({"requestBegan", "requestComplete"}));
  EXPECT_TRUE(app.sees("Server Error!"));
  EXPECT_FALSE(app.engine.dialogs.isBusy());
}

}  // namespace
}  // namespace zumbalo::test
