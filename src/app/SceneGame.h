#pragma once

#include <optional>

#include "engine/scene/Shape.h"
#include "engine/time/Task.h"
#include "gameplay/Background.h"
#include "gameplay/Collision.h"
#include "gameplay/Field.h"
#include "gameplay/Goal.h"
#include "gameplay/Scope.h"
#include "gameplay/Spawn.h"
#include "gameplay/effects/Explosion.h"
#include "gameplay/effects/Leaf.h"
#include "gameplay/effects/Sparkle.h"
#include "gameplay/hud/Banners.h"
#include "gameplay/hud/Hud.h"
#include "gameplay/objects/Coins.h"
#include "gameplay/player/Player.h"
#include "gameplay/title/TitleScreen.h"
#include "gameplay/tutorial/Tutorial.h"
#include "menus/Dashboard.h"

namespace zumbalo::app {

/// The game scene. It builds gameplay and menus, once, and runs the life cycle of a game: start, retry, pause and
/// the hand-over at its end. The members are made in the order in which they must hear the events on the scope.
class SceneGame {
public:
  SceneGame(shell::Context& services, online::Online& onlineServices);

  /// The play field, for those who drive a game from outside.
  gameplay::Field field() { return {scope, objects, player, collision}; }

  gameplay::Scope scope;

private:
  /// Loads what the members after it draw with.
  struct Art {
    explicit Art(shell::Context& context);
  };

  void listen();
  void onLogoHiding();
  void onLogoHidden();
  void showHouseAd();
  void showTitle();
  void sendInit(shell::GameMode mode, bool first = false);
  void startGame();
  void retry(engine::Millis time);
  void pause(const gameplay::Pause& event);
  void onShowGameOverMenu();
  void rateGame(bool force);
  void addAllScores();
  void checkUserStats();

  shell::Context& context;
  online::Online& online;
  engine::Rect curtain;
  Art art;
  gameplay::Background background{context, scope};
  gameplay::Sparkles sparkles{context, background.fogr, scope};
  gameplay::Explosions explosions{context, background.fogr, scope};
  std::optional<gameplay::TitleScreen> titleScreen;  ///< On every launch but the first.
  gameplay::Hud hud;
  menus::Dashboard dashboard;
  gameplay::Player player{context, background.group, scope};
  gameplay::Coins coins{context, background.fogr, scope, player.group};
  gameplay::Leaves leaves{context, background.fogr, scope};
  gameplay::ObjectPools objects{context, background.fogr, scope};
  gameplay::Spawn spawn{context, scope, objects};
  gameplay::Goal goal{context, background.fogr, scope};
  gameplay::FruitsBonusText fruitsBonusText{context, background.fogr, scope};
  std::optional<gameplay::Tutorial> tutorial;  ///< On the first launch only.
  gameplay::Collision collision{context, background.fogr, scope, player, goal};

  engine::Task starting;
  engine::Task curtainFade;
  engine::Task adRequest;
  engine::Task summing;
  engine::Task popups;
  engine::Listeners listeners;
};

}  // namespace zumbalo::app
