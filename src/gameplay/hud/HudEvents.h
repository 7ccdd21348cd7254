#pragma once

#include <cstdint>

#include "engine/events/Dispatcher.h"
#include "shell/documents/GameMode.h"

// What the HUD tells its widgets, on the HUD layer. It tells them nothing during the tutorial.
namespace zumbalo::gameplay {

class BounceObject;

/// What the player's upgrades and items give this game.
struct HudStart {
  static constexpr engine::EventId id{"onHudEvent", "start"};
  int mult = 1;
  int lives = 0;
  int specials = 0;
  double maxTime = 0;  ///< Seconds.
  shell::GameMode mode = shell::GameMode::Puzzle;
};

struct DistributePoints {
  static constexpr engine::EventId id{"onHudEvent", "distributePoints"};
  std::int64_t points;  ///< As awarded: multiplied already.
  int mult;             ///< For the next catch.
  std::int64_t score;
  const BounceObject& target;
};

struct HudDead {
  static constexpr engine::EventId id{"onHudEvent", "dead"};
  int mult;  ///< Back at its start value.
  const BounceObject& target;
};

struct HudLucky {
  static constexpr engine::EventId id{"onHudEvent", "lucky"};
  const BounceObject& target;
};

struct HudFrenzyOff {
  static constexpr engine::EventId id{"onHudEvent", "frenzyOff"};
  const BounceObject& target;
};

/// A special's freeze has ended in its toss.
struct UseSpecial {
  static constexpr engine::EventId id{"onHudEvent", "useSpecial"};
};

}  // namespace zumbalo::gameplay
