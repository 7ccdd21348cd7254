/*
 * Launches the whole app on a fake machine and checks what a start leads to: tutorial, title, a
 * requested scene, or a logo that stays up. The machine outlives the games built on it, so its
 * files carry the record from one launch to the next. The course of a launch is read from its
 * milestones, a filtered list of the events heard. The scene exists only once both the logo has
 * been shown and the server has answered, unless the launch names a scene. One test swaps in real
 * files on disk to make saving fail.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/SceneGame.h"
#include "platform/DiskFiles.h"
#include "shell/AppEvents.h"
#include "shell/Install.h"
#include "support/Game.h"
#include "support/Scratch.h"

namespace zumbalo::app {
namespace {

using test::Game;
using testing::ElementsAre;

constexpr auto partnerPicture = "Classes/Utils/Images/logo-trundell.png";
constexpr auto makerPicture = "Classes/Utils/Images/logo-bkgr.png";

struct StartUp : testing::Test {
  /// Of all the events, those that mark the course of a launch. The first "init" is sent before anyone can look.
  static std::vector<std::string_view> milestones(const Game& game) {
    static const std::set<std::string_view> wanted{"showVelmoraLogo", "onLogoShown",  "onServerResponse",
                                                   "endUpdate",       "onGameLoaded", "onLogoHiding",
                                                   "onLogoHidden",    "start",        "appUpdateRequired"};
    std::vector<std::string_view> heard = game.events;
    std::erase_if(heard, [](std::string_view name) { return !wanted.contains(name); });
    return heard;
  }

  // The changes are a merge patch: objects are merged key by key, and a null removes its key.
  void ship(const nlohmann::json& changes) {
    nlohmann::json config = machine.shippedConfig();
    config.merge_patch(changes);
    machine.files.resources[test::Install::shippedConfigFile] = config.dump();
  }

  test::Install machine;
};

TEST_F(StartUp, TheFirstLaunchGoesIntoTheTutorialsGameAndTheSecondToTheTitle) {
  {
    // The block ends the first game before the second starts, and the second finds the record it
    // left on the machine.
    Game first{machine};
    EXPECT_TRUE(first.app.context.globals.firstPlay);
    EXPECT_EQ(machine.savedUser()["sessions"], 1);
    EXPECT_FALSE(machine.files.documents.contains("user.json"));
    ASSERT_TRUE(first.until("onLogoHidden", 600));
    // "start" comes while the logo is still hiding, so the tutorial's game already runs beneath
    // it. The second launch has no "start" and shows the title instead.
    EXPECT_THAT(milestones(first), ElementsAre("showVelmoraLogo", "onLogoShown", "onServerResponse", "onGameLoaded",
                                               "onLogoHiding", "start", "onLogoHidden"));
  }
  Game second{machine};
  EXPECT_FALSE(second.app.context.globals.firstPlay);
  EXPECT_EQ(machine.savedUser()["sessions"], 2);
  ASSERT_TRUE(second.until("onGameLoaded", 600));
  int titleCount = 0;
  // The scene has to exist before its scope can be listened to, hence the wait for onGameLoaded.
  const auto counting = second.app.scene()->scope.on<gameplay::ShowTitle>([&titleCount] { ++titleCount; });
  ASSERT_TRUE(second.until("onLogoHidden", 600));
  EXPECT_THAT(milestones(second), ElementsAre("showVelmoraLogo", "onLogoShown", "onServerResponse", "onGameLoaded",
                                              "onLogoHiding", "onLogoHidden"));
  EXPECT_EQ(titleCount, 1);
}

TEST_F(StartUp, ALaunchWhoseSaveFailsAtAnyStepLeavesTheRecordBeforeItWhole) {
  const test::Scratch scratch;
  const platform::Folders folders{.resources = ZUMBALO_RESOURCES, .documents = scratch.path};
  platform::DiskFiles disk{folders};
  machine.launch({}, &disk).user.softCurrency = 500;
  machine.data->save();
  const std::string record = scratch.read("user");

  // Stands in for a system call of any signature: it takes whatever arguments come and fails in
  // the usual way, with -1 and errno set.
  const auto noSpace = [](auto&&...) {
    errno = ENOSPC;
    return -1;
  };
  // Really closes the file before it reports failure, so that the descriptor does not leak.
  const auto closeThenFail = [noSpace](int file) {
    ::close(file);
    return noSpace();
  };
  const std::pair<const char*, platform::DiskCalls> faults[] = {{"write", {.write = noSpace}},
                                                                {"fsync", {.fsync = noSpace}},
                                                                {"close", {.close = closeThenFail}},
                                                                {"rename", {.rename = noSpace}}};
  for (const auto& [step, calls] : faults) {
    platform::DiskFiles failing{folders, calls};
    // Each launch reads the 1 session on disk and counts to 2 in memory. Its save fails, so the
    // next launch starts from 1 again.
    EXPECT_EQ(machine.launch({}, &failing).user.sessions, 2) << step;
    EXPECT_EQ(scratch.read("user"), record) << step;
  }
  EXPECT_EQ(machine.log.count("FileIO:save >> ERROR SAVING FILE: "), 4);

  // The first save that works after four failures gives 2 sessions, not 6, and the 500 are still
  // there.
  const shell::UserRecord& user = machine.launch({}, &disk).user;
  EXPECT_EQ(user.sessions, 2);
  EXPECT_EQ(user.softCurrency, 500);
}

TEST_F(StartUp, TheGateOpensAtTheLaterOfLogoAndSync) {
  for (const bool isSyncFirst : {true, false}) {
    SCOPED_TRACE(isSyncFirst);
    // The machine and its log are shared by both rounds.
    machine.log.lines.clear();
    // With the server check skipped no answer comes by itself, so the test decides when it
    // arrives.
    Game game{machine, {.skipServerCheck = true}};
    if (isSyncFirst) {
      game.app.context.app.send(shell::ServerResponse{});
    } else {
      game.wait(10s);
    }
    EXPECT_EQ(game.app.scene(), nullptr);

    if (isSyncFirst) {
      ASSERT_TRUE(game.until("onLogoShown", 600));
    } else {
      game.app.context.app.send(shell::ServerResponse{});
    }
    // No step lies between sending the answer and this check, so the later of the two events
    // builds the scene within its own dispatch.
    EXPECT_NE(game.app.scene(), nullptr);
    ASSERT_TRUE(game.until("onLogoHidden", 600));
    EXPECT_EQ(game.heard("onGameLoaded"), 1);

    std::vector<std::string> gateLines = machine.log.lines;
    std::erase_if(gateLines, [](const std::string& line) { return !line.starts_with("App:load("); });
    // The first line names the event that came alone and did not open the gate, the second has
    // both.
    EXPECT_THAT(gateLines, ElementsAre(isSyncFirst ? "App:load(force=false, server=true, logo=false"
                                                   : "App:load(force=false, server=false, logo=true",
                                       "App:load(force=false, server=true, logo=true"));
  }
}

TEST_F(StartUp, FontsAndTheSocialSwitchComeFromTheCopyChosenAtStart) {
  // The server answers with the unchanged configuration, while the copy shipped below differs from
  // it, so one can tell which of the two a value came from.
  const std::string fresh = nlohmann::json{{"result", machine.shippedConfig()}}.dump();
  machine.http.respond = [&fresh](const auto&) { return engine::HttpResponse{.status = 200, .body = fresh}; };
  // The null removes the bold font, which must then fall back to the regular one, "Round".
  ship({{"disableSocial", true}, {"font", {{"regular", "Round"}, {"bold", nullptr}}}});

  Game game{machine};
  ASSERT_TRUE(game.until("onGameLoaded", 600));
  const shell::Context& context = game.app.context;
  // Shows that the server's copy is in force by now. The globals checked next still follow the
  // shipped copy, as they were set at the start.
  ASSERT_FALSE(context.config().disableSocial);
  EXPECT_FALSE(context.globals.socialMenu);
  EXPECT_EQ(context.globals.fontChoice, "Round");
  EXPECT_EQ(context.globals.fontChoiceBold, "Round");
}

TEST_F(StartUp, ABlockedStartLeavesTheLogoUpWithoutItsIndicator) {
  const std::map<std::string_view, nlohmann::json> stops{
      {"endUpdate", {{"ui", {{"appOpenAlert", {{"isActive", true}, {"preventStart", true}}}}}}},
      {"appUpdateRequired", {{"appUpdate", true}}}};
  for (const auto& [event, changes] : stops) {
    SCOPED_TRACE(event);
    // Drops the configuration shipped for the round before.
    machine.files.resources.clear();
    ship(changes);
    Game game{machine};
    game.wait(20s);
    // The stopping event comes last: after 20 s there is still no onServerResponse and no
    // onGameLoaded.
    EXPECT_THAT(milestones(game), ElementsAre("showVelmoraLogo", "onLogoShown", event));
    EXPECT_EQ(game.app.scene(), nullptr);
    EXPECT_TRUE(game.sees(makerPicture));
    EXPECT_FALSE(game.sees("updating"));
  }
}

TEST_F(StartUp, AskingForASceneSkipsTheLogosAndTheTutorial) {
  for (const auto scene : {shell::LoadScene::Game, shell::LoadScene::Menu}) {
    Game game{machine, {.loadScene = scene}};
    // The scene is there as soon as the app is built, before a single step.
    ASSERT_NE(game.app.scene(), nullptr);
    EXPECT_FALSE(game.sees(partnerPicture));
    // Longer than the 2650 ms after which the maker's logo would start in a usual launch.
    game.wait(3s);
    EXPECT_FALSE(game.sees(makerPicture));
    EXPECT_EQ(game.heard("onGameLoaded"), 1);
    EXPECT_EQ(game.app.scene()->scope.isPlaying, scene == shell::LoadScene::Game);
    EXPECT_FALSE(game.app.scene()->scope.firstPlay);
  }
}

TEST_F(StartUp, OnlyDevelopmentHasTheMenuAndTheFrameRate) {
  for (const auto env : {shell::Env::Production, shell::Env::Stage, shell::Env::Development}) {
    const bool isDevelopment = env == shell::Env::Development;
    Game game{machine, {.env = env}};
    game.wait(7s);
    EXPECT_EQ(game.sees("FPS steady"), isDevelopment);
    EXPECT_EQ(game.sees("START"), isDevelopment);
    // By 7 s the other two have passed the logos and loaded their scene, while development still
    // waits for START.
    EXPECT_EQ(game.app.scene() == nullptr, isDevelopment);
  }
}

}  // namespace
}  // namespace zumbalo::app
