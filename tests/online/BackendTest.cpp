/*
 * Runs the game against HTTP servers on real sockets. Most tests start a backend::Backend, point a
 * Connected machine at its origin and then follow the game through launch, login, syncing, friends
 * and video rewards. One test speaks to the backend directly with an HTTP client, to pin down its
 * status codes. The last replaces it with a server that gives bad answers, hangs or is gone, and
 * requires the game to start and leave its files as they were.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/SceneGame.h"
#include "backend/Backend.h"
#include "online/FacebookEvents.h"
#include "online/ServerEvents.h"
#include "online/Services.h"
#include "platform/CurlHttp.h"
#include "support/Game.h"
#include "support/Sockets.h"

namespace zumbalo::test {
namespace {

/// A machine whose game talks to this host over real sockets.
struct Connected : Machine {
  explicit Connected(const std::string& host) : Machine(json{{"host", host}}) { http.respond = overSockets; }
};

// No port is given, so callers have to ask the running server for its origin(). The server must
// outlive the machine that talks to it.
backend::Backend serve(std::optional<json> document = {}) {
  return backend::Backend({.resources = ZUMBALO_RESOURCES, .document = std::move(document)});
}

TEST(WithTheBackend, AStartCachesItsConfigurationAndShowsAHouseAdBeforeTheTitle) {
  const backend::Backend server = serve();
  Connected machine(server.origin());
  machine.random.script = {1};
  Game game(machine);
  ASSERT_TRUE(game.until("onLogoHidden", 2000));
  game.wait(600ms);

  const shell::Context& context = game.app.context;
  EXPECT_TRUE(context.config().ads.admob.isActive);
  EXPECT_EQ(json::parse(machine.files.documents.at(context.data.configName() + ".json"))["moregames"].size(), 2);
  EXPECT_TRUE(game.sees("house-comet.png") || game.sees("house-zindles.png"));
  EXPECT_FALSE(game.sees("Images/title-zumbalo.png"));
  // A tap near the edge of the screen closes the house ad, and only then may the title appear.
  game.tapAt({5, 300});
  game.wait(1500ms);
  EXPECT_TRUE(game.sees("Images/title-zumbalo.png"));

  // These values arrive with the configuration and are in use by now, but none of them may be
  // written to the log.
  for (const std::string& secret : {context.config().parse.production.apiKey, context.config().flurry.apiKey,
                                    context.config().ads.chartboost.appSignature}) {
    EXPECT_EQ(machine.log.count(secret), 0);
  }
}

TEST(WithTheBackend, TheForcedUpdateAndTheBlockingAlertStopTheStart) {
  const json alert{{"isActive", true},
                   {"preventStart", true},
                   {"btns", {{{"text", "Download Now"}, {"url", "https://store.example.com/app/zumbalo"}}}}};
  // Each key is the event that marks the stop, and each value is the configuration patch that
  // should cause it.
  const std::map<std::string, json> cases{{"appUpdateRequired", {{"appUpdate", true}}},
                                          {"endUpdate", {{"ui", {{"appOpenAlert", alert}}}}}};
  for (const auto& [event, patch] : cases) {
    const backend::Backend server = serve(configWith(patch));
    Connected machine(server.origin());
    Game game(machine);
    ASSERT_TRUE(game.until(event, 2000));
    game.wait(1000ms);
    game.tap("Download Now");
    EXPECT_THAT(machine.browser.opened, testing::ElementsAre("https://store.example.com/app/zumbalo"));
    // Following the link does not release the start: the game must still not load afterwards.
    EXPECT_FALSE(game.until("onGameLoaded", 600));
  }
}

TEST(WithTheBackend, ALoginBringsFriendsWithPhotosAndEachGameSyncsTheHigherScore) {
  using shell::GameMode;
  const backend::Backend server = serve();
  Connected machine(server.origin());
  Game game(machine, {.loadScene = shell::LoadScene::Menu});
  shell::Context& context = game.app.context;
  game.user().scores[GameMode::Timed] = 3000;
  context.app.send(online::ConnectFacebook{});
  ASSERT_TRUE(game.tap("Log in") && game.tap("OK") && game.until("syncComplete", 10));

  const shell::SocialDocument social = context.data.social.value();
  EXPECT_EQ(social.login.value().rank, 3);
  ASSERT_EQ(social.appFriends.value().size(), 4);
  for (const shell::SocialRow& person : *social.appFriends) {
    // Fetching and decoding each photo proves that the address in the row leads to a real picture,
    // not merely that one is set.
    EXPECT_TRUE(machine.textures.decode(overSockets({.url = person.picSquare.value()}).body));
  }

  // The local score is lowered to 10 after 3000 was synced. The next sync has to bring 3000 back,
  // which shows that the higher of the two wins in both directions.
  game.user().scores[GameMode::Timed] = 10;
  game.app.scene()->scope.send(gameplay::ShowGameOverMenu{});
  ASSERT_TRUE(game.until("syncComplete", 10));
  EXPECT_EQ(game.user().scores[GameMode::Timed], 3000);
  EXPECT_FALSE(machine.reveals(game.user().auth.accessToken));
}

TEST(WithTheBackend, ThePlayerSeesFriendsInEveryTabAndIsPaidOnceForAVideo) {
  const backend::Backend server = serve();
  Connected machine(server.origin());
  Game game(machine, {.loadScene = shell::LoadScene::Menu});
  const auto press = [&game](std::string_view what) {
    EXPECT_TRUE(game.tap(what)) << what;
    game.wait(2s);
  };
  game.wait(2s);
  for (const char* what : {"Images/title-zumbalo.png", "social/connect-facebook", "Log in", "OK"}) press(what);
  for (const std::string tab : {"puzzle", "clock", "star", "all"}) {
    press("social/icon-" + tab + "-off");
    EXPECT_TRUE(game.sees("Pia Plume") && game.sees("1001.gif")) << tab;
  }

  const std::int64_t diamonds = game.user().hardCurrency;
  press("social/btn-videoad");
  // Waits far beyond the length of the video wait, so that a second payment would show in the
  // balance.
  game.wait(15s);
  // A new Rig on the same machine loads the user afresh, so this reads what was saved and not what
  // the running game holds in memory.
  EXPECT_EQ(Rig(machine).context.data.user.hardCurrency, diamonds + 2);
  EXPECT_FALSE(game.engine.dialogs.isBusy());
}

TEST(WithTheBackend, UserDataComesBackIntoTheRecordAndARequestIsAcknowledged) {
  const backend::Backend server = serve();
  Connected machine(server.origin());
  Services app(machine);
  // The balance is sent as the string "77" and must come back as the number 77.
  app.send(online::SyncUserData{json{{"access_token", "t"}, {"game_data", {{"softCurrency", "77"}}}}});
  EXPECT_EQ(Rig(machine).context.data.user.softCurrency, 77);
  EXPECT_TRUE(app.context.data.social.value().appFriends);
  // The friends are kept in memory after this sync but must not have been written to disk.
  EXPECT_FALSE(machine.files.documents.contains("social.json"));

  json result;
  const auto listening = app.context.app.on<online::AppRequestComplete>([&](auto& event) { result = event.data; });
  app.send(online::SubmitRequest{json{{"to", "1001"}}});
  EXPECT_EQ(result["to"], "1001");
}

TEST(Backend, RefusesWrongKeysBadBodiesAndEveryPathButItsImages) {
  const backend::Backend server = serve(configWith({{"parse", {{"production", {{"appId", "a"}, {"apiKey", "k"}}}}}}));
  httplib::Client client(server.origin());
  const auto post = [&client](const char* path, const char* id, const char* key, const std::string& body) {
    return client.Post(path, {{"X-Parse-Application-Id", id}, {"X-Parse-REST-API-Key", key}}, body, "application/json")
        ->status;
  };
  EXPECT_EQ(post("/functions/sync", "a", "k", "{}"), 200);
  EXPECT_EQ(post("/functions/sync", "a", "wrong", "{}"), 401);
  EXPECT_EQ(post("/functions/sync", "wrong", "k", "{}"), 401);
  // A hundred thousand brackets that never close are invalid JSON and have to end in a plain 400,
  // however deep they nest.
  EXPECT_EQ(post("/functions/sync", "a", "k", std::string(100'000, '[')), 400);
  // The keys are right here; it is the absent access_token that is refused. A sync with an empty
  // body was accepted above without one.
  EXPECT_EQ(post("/functions/scores", "a", "k", R"({"scores":{}})"), 401);
  // A score out of range or of the wrong type does not make the whole request fail.
  EXPECT_EQ(post("/functions/scores", "a", "k", R"({"access_token":"t","scores":{"timed":1e300,"puzzle":[]}})"), 200);
  EXPECT_EQ(post("/functions/other", "a", "k", "{}"), 404);

  EXPECT_EQ(client.Get("/images/banner-comet@2x.png")->status, 200);
  // "%2e%2e" is ".." in percent encoding, and the double slash leaves an absolute path once the
  // "/images/" prefix is taken off. Neither form may lead out of the image folder.
  for (const char* path :
       {"/images/../Images/background.png", "/images/%2e%2e/Data/user.json", "/images//etc/passwd"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }

  const int port = std::stoi(server.origin().substr(server.origin().rfind(':') + 1));
  // The first backend still holds this port, so a second one must throw instead of running without
  // a socket.
  EXPECT_THROW(backend::Backend({.resources = ZUMBALO_RESOURCES, .port = port}), std::runtime_error);
}

void expectAPlayableGameAndUntouchedFiles(const std::string& host) {
  Connected machine(host);
  Game game(machine);
  // Taken after the game is built, so that files written during construction do not count as
  // changes.
  const auto before = machine.files.documents;
  ASSERT_TRUE(game.until("onLogoHidden", 2000));
  EXPECT_EQ(machine.files.documents, before);
  // The sum allows either message but only one in total: a failure is logged once, whichever stage
  // notices it.
  EXPECT_EQ(machine.log.count("cannot be used") + machine.log.count("the sync failed"), 1);
  game.app.scene()->scope.send(gameplay::PlayButtonPressed{});
  EXPECT_TRUE(game.until("startSpawn", 600));
}

TEST(WithABrokenBackend, TheGameIsPlayableAndItsFilesUntouched) {
  const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
  // The keys become the first part of the path. "500" carries a proper configuration, so the
  // status alone must get it refused. "nested" is well-formed JSON a hundred thousand levels deep,
  // and "null" and "empty" parse but hold no configuration.
  const std::map<std::string, std::pair<int, std::string>> answers{
      {"500", {500, json{{"result", configWith(json::object())}}.dump()}},
      {"garbage", {200, "\xff\xfe<html>"}},
      {"nested", {200, R"({"result":)" + nested + "}"}},
      {"null", {200, R"({"result":null})"}},
      {"empty", {200, R"({"result":{}})"}}};

  httplib::Server server;
  std::promise<void> release;
  // Registered before the general pattern, which would match this path too; httplib takes the
  // first handler that fits. The handler holds its worker until the promise is set.
  server.Post("/hangs/.*", [&release](const auto&, auto&) { release.get_future().wait(); });
  server.Post("/([^/]*)/.*", [&answers](const httplib::Request& request, httplib::Response& response) {
    std::tie(response.status, response.body) = answers.at(request.matches[1]);
  });
  // The port is bound before the thread starts, so connections are accepted by the system even if
  // the game is quicker than the listening thread.
  const std::string origin = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  std::thread listening([&server] { server.listen_after_bind(); });

  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.first);
    expectAPlayableGameAndUntouchedFiles(origin + answer.first);
  }
  expectAPlayableGameAndUntouchedFiles(origin + "hangs");
  // The release has to come before the stop: the server waits for its workers, so a handler that
  // still hangs would keep join() from returning.
  release.set_value();
  server.stop();
  listening.join();
  // Nothing listens on the port any more, so this is the case of a refused connection.
  expectAPlayableGameAndUntouchedFiles(origin + "down");
}

}  // namespace
}  // namespace zumbalo::test
