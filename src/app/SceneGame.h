#pragma once

#include <optional>

#include "engine/scene/Shape.h"
#include "engine/time/Task.h"
#include "gameplay/Scope.h"
#include "gameplay/hud/Hud.h"
#include "gameplay/title/TitleScreen.h"
#include "menus/Dashboard.h"

namespace zumbalo::app {

/// The game scene. It builds gameplay and menus, once, and runs the life cycle of a game: start, retry, pause and
/// the hand-over at its end. The members are made in the order in which they must hear the events on the scope.
class SceneGame {
public:
  SceneGame(shell::Context& services, online::Online& onlineServices);

  gameplay::Scope scope;

private:
  /// Loads what the members after it draw with.
  struct Art {
    explicit Art(shell::Context& context);
  };

  void listen();
  void onLogoHiding();
  void onLogoHidden();
  void showTitle();
  void sendInit(shell::GameMode mode, bool first = false);
  void startGame();
  void retry(engine::Millis time);
  void pause(const gameplay::Pause& event);
  void onShowGameOverMenu();
  void addAllScores();
  void checkUserStats();

  shell::Context& context;
  online::Online& online;
  engine::Rect curtain;
  Art art;
  std::optional<gameplay::TitleScreen> titleScreen;  ///< On every launch but the first.
  gameplay::Hud hud;
  menus::Dashboard dashboard;

  engine::Task starting;
  engine::Task curtainFade;
  engine::Task adRequest;
  engine::Task summing;
  engine::Task popups;
  engine::Listeners listeners;
};

}  // namespace zumbalo::app
