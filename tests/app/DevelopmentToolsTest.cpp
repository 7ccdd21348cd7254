/*
 * Checks the development menu and the frame-rate overlay, some tests on the whole app through
 * `Game`, others on a bare `Rig`. The menu holds the game back until START is tapped, and its
 * controls change the saved record and the launch's globals. The overlay's test moves the wall
 * clock by hand, so that the figures it must show can be worked out beforehand.
 */
#include <gtest/gtest.h>

#include "app/SceneGame.h"
#include "app/debug/Debugger.h"
#include "app/debug/Performance.h"
#include "shell/AppEvents.h"
#include "shell/Install.h"
#include "support/Game.h"
#include "support/Rig.h"

namespace zumbalo::app {
namespace {

constexpr shell::Launch development{.env = shell::Env::Development};

TEST(DevelopmentMenu, IsBuiltOnceAndHoldsTheGameBackUntilStart) {
  test::Fakes machine;
  test::Game game{machine, {.env = shell::Env::Development, .skipServerCheck = true}};
  ASSERT_TRUE(game.until("onLogoShown", 600));
  // The server check is skipped, so the test sends the answer itself. Logo and answer are then
  // both in, and START is what the scene still waits for.
  game.app.context.app.send(shell::ServerResponse{});
  game.wait(3s);
  EXPECT_EQ(game.count("START"), 1);
  EXPECT_TRUE(game.sees("updating"));
  EXPECT_EQ(game.app.scene(), nullptr);

  ASSERT_TRUE(game.tap("START"));
  EXPECT_FALSE(game.sees("CLEAR DATA"));
  ASSERT_TRUE(game.until("onLogoHidden", 600));
  // A repeated LogoShown must neither build the menu again nor load the game a second time.
  game.app.context.app.send(shell::LogoShown{});
  EXPECT_FALSE(game.sees("CLEAR DATA"));
  EXPECT_EQ(game.heard("onGameLoaded"), 1);
  EXPECT_TRUE(game.look().back().name.ends_with(" MB")) << "the frame rate stays on top";
}

TEST(DevelopmentMenu, TheFingerOnStartReachesNothingBehind) {
  test::Rig rig{test::wideScreen, development};
  int touchCount = 0;
  engine::Rect behind{rig.centre, rig.context.globals.contentSize()};
  behind.onTouch([&touchCount](auto&) { return ++touchCount > 0; });
  const Debugger menu{rig.context};
  const engine::Vec2 start = rig.find("START").value().bounds.centre();

  rig.engine.touches.queue({engine::TouchPhase::Began, 0, start});
  rig.move(start + engine::Vec2{3, 0});
  rig.up(start);
  EXPECT_EQ(rig.heard("debuggerStart"), 1);
  EXPECT_EQ(touchCount, 0);
  // The menu no longer takes touches, so the same point now reaches the rectangle. This proves
  // that the zero above was the menu's doing and not a miss.
  rig.down(start);
  EXPECT_EQ(touchCount, 1);
}

TEST(DevelopmentMenu, ItsControlsChangeTheRecordAndTheFirstPlay) {
  test::Install machine;
  nlohmann::json config = machine.shippedConfig();
  config["game"]["unlockSpecials"] = R"([{"destroy": 10}, {"destroy": 25}])"_json;
  machine.files.resources[test::Install::shippedConfigFile] = config.dump();
  machine.files.documents["user.json"] = R"({"sessions": 4, "level": 9})";
  const auto saved = [&machine] { return nlohmann::json::parse(machine.files.documents.at("user.json")); };
  test::Game game{machine, development};
  ASSERT_TRUE(game.until("onLogoShown", 600));

  for (const bool isOn : {true, false}) {
    ASSERT_TRUE(game.tap("First Play"));
    EXPECT_EQ(game.app.context.globals.firstPlay, isOn);
  }

  const auto scroll = [&game](double fromY, double toY) {
    game.down({30, fromY});
    game.move({30, toY});
    game.up({30, toY});
    game.wait(2s);
  };
  scroll(300, 100);
  // Button "2" stores level 1, and the goal comes from entry 1 of the list above, 25. Button "6"
  // stores level 5, for which the two entries hold no goal, so the key must go.
  ASSERT_TRUE(game.tap("2"));
  EXPECT_EQ(saved()["specialsLevel"], 1);
  EXPECT_EQ(saved()["trackUnlockSpecials"], 25);
  ASSERT_TRUE(game.tap("6"));
  EXPECT_EQ(saved()["specialsLevel"], 5);
  EXPECT_FALSE(saved().contains("trackUnlockSpecials"));

  scroll(100, 300);
  ASSERT_TRUE(game.tap("CLEAR DATA"));
  EXPECT_EQ(saved().value("level", 1), 1);
  EXPECT_FALSE(saved().contains("specialsLevel"));
  ASSERT_TRUE(game.tap("START"));
  // The switch was left off above, so it is the cleared record that makes this a first play.
  EXPECT_TRUE(game.app.scene()->scope.firstPlay);
}

TEST(FrameRate, ReportsEveryTenthFrameAndCountsNoStepThatOnlyCatchesUp) {
  test::Rig rig{test::wideScreen, development};
  const Performance overlay{rig.context};
  const auto run = [&rig](int frames, engine::Millis each) {
    for (int i = 0; i < frames; ++i) {
      rig.fakes.wallClock.elapsed += each;
      // The first step sees the time that has passed; the second finds the clock unmoved and must
      // not count as a frame.
      rig.engine.step();
      rig.engine.step();
    }
  };

  rig.fakes.textures.bytesReported = 12'349'678;
  run(9, 22ms);
  EXPECT_TRUE(rig.sees("00 00.00 000"));
  run(1, 22ms);
  // 1000 / 22 is 45.45, shown as 45. The megabytes are cut, not rounded: 12.349678 gives 12.34.
  EXPECT_TRUE(rig.sees("45 FPS, 12.34 MB"));
  EXPECT_TRUE(rig.sees("FPS poor"));

  rig.fakes.textures.bytesReported = 12'000'000;
  run(10, 21.5ms);
  // 1000 / 21.5 is 46.5, also cut, to 46. That one frame more turns "poor" into "steady".
  EXPECT_TRUE(rig.sees("46 FPS, 12 MB"));
  EXPECT_TRUE(rig.sees("FPS steady"));
}

}  // namespace
}  // namespace zumbalo::app
