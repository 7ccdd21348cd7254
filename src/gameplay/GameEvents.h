#pragma once

#include <cstdint>
#include <optional>

#include "engine/events/Dispatcher.h"
#include "engine/time/Millis.h"
#include "shell/documents/FruitKind.h"
#include "shell/documents/GameMode.h"

// The course of a game, as the scope tells it.
namespace zumbalo::gameplay {

/// Prepare for a game. Also sent once when the scene is built, with `first`.
struct Init {
  static constexpr engine::EventId id{"onGameEvent", "init"};
  shell::GameMode mode = shell::GameMode::Puzzle;
  bool first = false;
};

struct Start {
  static constexpr engine::EventId id{"onGameEvent", "start"};
  bool tutorialEnd = false;  ///< The tutorial's game goes on as an ordinary one, with no `Init` before it.
};

/// The READY banner has gone.
struct StartSpawn {
  static constexpr engine::EventId id{"onGameEvent", "startSpawn"};
  bool first = true;
};

struct Pause {
  static constexpr engine::EventId id{"pause"};
  bool skipMenu = false;
  bool special = false;  ///< The short freeze of a swipe-up special, which has `skipMenu` too.
};

struct Resume {
  static constexpr engine::EventId id{"resume"};
  std::optional<engine::Millis> time;  ///< For the pause menu to close in.
};

/// The game is dropped for a retry. `Init` and `Start` follow.
struct Reset {
  static constexpr engine::EventId id{"onGameEvent", "reset"};
};

/// The game is left for the main menu. `TitleScreenTouch` and `Quit` follow.
struct Exit {
  static constexpr engine::EventId id{"onGameEvent", "exit"};
};

struct Quit {
  static constexpr engine::EventId id{"onGameEvent", "quit"};
  engine::Millis time{};
};

/// The last life or the last second has gone.
struct GameOver {
  static constexpr engine::EventId id{"onGameEvent", "gameOver"};
};

/// For the first time since `GameOver`, nothing is in the air.
struct AllFruitCoinOff {
  static constexpr engine::EventId id{"onGameEvent", "allFruitCoinOff"};
};

struct StartFruitBonus {
  static constexpr engine::EventId id{"onGameEvent", "startFruitBonus"};
};

struct EndFruitBonus {
  static constexpr engine::EventId id{"onGameEvent", "endFruitBonus"};
};

/// The game is finished and is handed over to the menus.
struct ShowGameOverMenu {
  static constexpr engine::EventId id{"onGameEvent", "showGameOverMenu"};
};

/// What a game has brought so far.
struct Tally {
  std::int64_t score = 0;
  shell::EnumMap<shell::FruitKind, int> fruits;
};

/// Sent at every pause, and ahead of the menus at `ShowGameOverMenu`.
struct Statistic {
  static constexpr engine::EventId id{"onGameEvent", "statistic"};
  const Tally& target;
};

/// The logos have gone and the title may show.
struct ShowTitle {
  static constexpr engine::EventId id{"onGameEvent", "show"};
};

/// The tutorial's first step is done.
struct EndPhase1 {
  static constexpr engine::EventId id{"onTutorialEvent", "endPhase1"};
};

/// The tutorial's last step is done.
struct Finish {
  static constexpr engine::EventId id{"onGameEvent", "finish"};
};

}  // namespace zumbalo::gameplay
