#pragma once

#include <gtest/gtest.h>

#include "app/SceneGame.h"
#include "shell/Install.h"
#include "support/Game.h"

namespace zumbalo::test {

inline const nlohmann::json noRecord = nlohmann::json::object();

/// A machine whose configuration has round numbers: levels of 100 and 200 points, and a daily target of 1200.
struct MenuMachine : Install {
  explicit MenuMachine(const nlohmann::json& user = noRecord,
                       const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json config = shippedConfig();
    config.merge_patch(R"({"disableSocial": true, "bonusBtn": true, "game": {
        "exp": [100, 200], "bonus": {"base": 1000, "mult": 1.2},
        "dailybonus": {"timereset": 12, "coinpercent": 60, "bonuscoin": 250, "bonusdiamond": 5}}})"_json);
    config.merge_patch(changes);
    files.resources[shippedConfigFile] = config.dump();
    plantUser(user);
  }
};

/// A launch that has been tapped through the title into the main menu.
class Visit : public Game {
public:
  explicit Visit(Fakes& machine, shell::Env env = shell::Env::Production, const engine::Screen& screen = wideScreen)
      : Game(machine, {.env = env, .loadScene = shell::LoadScene::Menu}, screen) {
    if (env == shell::Env::Development) press("START");
    wait(2s);
    tapAt({284, 160});
    wait(2s);
  }

  gameplay::Scope& scope() { return app.scene()->scope; }

  engine::Vec2 placeOf(std::string_view what) const {
    const auto thing = find(what);
    EXPECT_TRUE(thing) << what << " is not on the screen";
    return thing ? thing->bounds.centre() : engine::Vec2{};
  }

  /// Taps it, and lets whatever that starts come to rest.
  void press(std::string_view what) {
    tapAt(placeOf(what));
    wait(1s);
  }

  /// Presses the buy button of the ring shop's row that shows this price.
  void pressPack(std::string_view price) {
    tapAt({placeOf("menus/btn-diamond").x, placeOf(price).y});
    wait(1s);
  }

  /// Two fingers that land in one frame and lift in the next.
  void pressBoth(std::string_view first, std::string_view second) {
    const std::array places{placeOf(first), placeOf(second)};
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      engine.touches.queue({phase, 0, places[0]});
      engine.touches.queue({phase, 1, places[1]});
      step();
    }
    wait(1s);
  }

  void startGame() {
    if (sees("menus/btn-play-etc")) press("menus/btn-play-etc");
    press("menus/btn-play");
  }

  void suspend() { engine.notify(engine::SystemEvent::Suspend); }

  void pauseGame() {
    suspend();
    wait(1s);
  }

  /// Plays a game that ends at once with this result. The game-over screen has just begun to open.
  void finishGame(const gameplay::Tally& result) {
    startGame();
    scope().send(gameplay::Exit{});
    const auto overrule = scope().on<gameplay::Statistic>([&](auto& event) {
      if (&event.target != &result) scope().send(gameplay::Statistic{result});
    });
    scope().send(gameplay::ShowGameOverMenu{});
  }
};

}  // namespace zumbalo::test
