#pragma once

#include "gameplay/BoughtItem.h"
#include "gameplay/hud/Banners.h"
#include "gameplay/hud/CoinText.h"
#include "gameplay/hud/FruitArrow.h"
#include "gameplay/hud/HudLayer.h"
#include "gameplay/hud/LifeIcon.h"
#include "gameplay/hud/LuckyText.h"
#include "gameplay/hud/MagnetIcon.h"
#include "gameplay/hud/MissX.h"
#include "gameplay/hud/MultiplierText.h"
#include "gameplay/hud/PauseButton.h"
#include "gameplay/hud/PointsText.h"
#include "gameplay/hud/ScoreKeeper.h"
#include "gameplay/hud/ScoreText.h"
#include "gameplay/hud/SpecialFreeze.h"
#include "gameplay/hud/SpecialIcon.h"
#include "gameplay/hud/Timer.h"

namespace zumbalo::gameplay {

/// The head-up display. It sets each game up from the player's upgrades and items, takes what happens on the field
/// to the scoring rules and on to its widgets, and hands the tally to the menus. It sits out the tutorial.
class Hud {
public:
  Hud(shell::Context& services, Scope& scene);

private:
  void listenToCourse();
  void listenToField();
  /// Listens to an event that counts only in an ordinary game.
  template <engine::Event E, typename Listener>
  void onPlay(Listener listener);

  void start();
  void score(const ObjectGoal& goal);
  void animOut(engine::Millis time);

  shell::Context& context;
  Scope& scope;
  HudLayer layer{context, scope};

  // From back to front, which is also the order in which they hear events. The HUD itself hears them last.
  MultiplierText multiplierText{layer};
  ScoreText scoreText{layer};
  PointsText pointsText{layer};
  MissX missX{layer};
  LuckyText luckyText{layer};
  LifeIcon lifeIcon{layer};
  SpecialIcon specialIcon{layer};
  ReadyText readyText{layer};
  GoText goText{layer};
  CoinText coinText{layer};
  PauseButton pauseButton{layer};
  Timer timer{layer};
  FruitFrenzyText fruitFrenzyText{layer};
  GoldenFruitText goldenFruitText{layer};
  MagnetIcon magnetIcon{layer};
  FruitArrow fruitArrow{layer};

  BoughtItem bonusLives{context, scope, shell::Item::ExtraLives};
  BoughtItem bonusSpecials{context, scope, shell::Item::ExtraSpecials};
  BoughtItem bonusTime{context, scope, shell::Item::ExtraTime};
  ScoreKeeper keeper{context.data};
  SpecialFreeze special{layer};
  shell::GameMode mode = shell::GameMode::Puzzle;
  bool hasStarted = false;  ///< An ordinary game has begun since the launch.
  engine::Task fade;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
