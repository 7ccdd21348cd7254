#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "gameplay/hud/Banner.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// Opens every game but the tutorial, and gives the spawner its signal as it goes.
/// It alone waits through a pause, and goes with a game that is dropped.
class ReadyText : Banner {
public:
  explicit ReadyText(HudLayer& hud);

private:
  engine::Image readyTxt;
};

/// Takes the place of READY.
class GoText : Banner {
public:
  explicit GoText(HudLayer& hud);

  /// Zooms in, where the game has it appear at once.
  void animIn();

private:
  engine::Image goTxt;
};

/// Shows once a frenzy, however many more rainbows land in it, and never after the game is over.
class FruitFrenzyText : Banner {
public:
  explicit FruitFrenzyText(HudLayer& hud);

private:
  engine::Image txt;
  bool isActiving = false;  ///< It has shown for the frenzy that is running.
  bool isGameOver = false;
};

/// Announces the golden ring stream.
class GoldenFruitText : Banner {
public:
  explicit GoldenFruitText(HudLayer& hud);

private:
  engine::Image txt;
};

/// Announces the rain of fruit after a game. It lies in the play layer, and so shakes with the landscape.
class FruitsBonusText : Banner {
public:
  FruitsBonusText(shell::Context& context, engine::Group& playLayer, Scope& scope);

private:
  engine::Image txt;
  engine::Image subtxt;
};

/// Announces a new level in the middle of a game. The game does not use it.
class LevelUpText : Banner {
public:
  struct Trigger {
    static constexpr engine::EventId id{"onGameEvent", "onLevelUp"};
  };

  explicit LevelUpText(HudLayer& hud);

private:
  engine::Text txt;
};

}  // namespace zumbalo::gameplay
