#pragma once

#include <variant>

#include "engine/events/Dispatcher.h"

// What happens on the play field, as the scope tells it. An object sends its events while it is still shown.
namespace zumbalo::gameplay {

class BounceObject;
class Coin;

/// An object or a ring has begun a flight.
struct AddCollision {
  static constexpr engine::EventId id{"addCollision"};
  std::variant<BounceObject*, Coin*> target;
};

/// Takes an object or a ring out of the collision pass.
struct RemoveCollision {
  static constexpr engine::EventId id{"removeCollision"};
  std::variant<BounceObject*, Coin*> target;
};

/// An object of any kind has begun a flight.
struct FruitSpawn {
  static constexpr engine::EventId id{"onFruitSpawn"};
  const BounceObject& target;
};

/// An object other than a bomb or a rainbow has landed in the crate.
struct ObjectGoal {
  static constexpr engine::EventId id{"onGameEvent", "onObjectGoal"};
  const BounceObject& target;
  int points;
};

/// A miss: a plain fruit has fallen off the screen.
struct Dead {
  static constexpr engine::EventId id{"onGameEvent", "dead"};
  const BounceObject& target;
};

/// An object's flight has ended in a way that neither scores nor costs.
struct SpawnTrack {
  static constexpr engine::EventId id{"onGameEvent", "spawnTrack"};
};

/// An object has bounced off the bush.
struct HitsPlayer {
  static constexpr engine::EventId id{"onGameEvent", "hitsPlayer"};
  const BounceObject& target;
};

/// A bomb has touched the bush.
struct HitsBomb {
  static constexpr engine::EventId id{"onGameEvent", "hitsBomb"};
  const BounceObject& target;
};

/// A lucky fruit has bounced off the ground.
struct Lucky {
  static constexpr engine::EventId id{"onGameEvent", "lucky"};
  const BounceObject& target;
};

/// The bush has caught a ring.
struct CoinCollect {
  static constexpr engine::EventId id{"onCoinCollect"};
  const Coin& target;
};

/// A rainbow has landed in the crate.
struct StartFruitFrenzy {
  static constexpr engine::EventId id{"onGameEvent", "startFruitFrenzy"};
  const BounceObject& target;
};

struct EndFruitFrenzy {
  static constexpr engine::EventId id{"onGameEvent", "endFruitFrenzy"};
};

/// A rainbow has fallen off the screen.
struct FrenzyOff {
  static constexpr engine::EventId id{"onGameEvent", "frenzyOff"};
  const BounceObject& target;
};

/// A magnet has landed in the crate.
struct ActiveMagnet {
  static constexpr engine::EventId id{"onGameEvent", "activeMagnet"};
  const BounceObject& target;
};

struct MagnetOutOfTimeSoon {
  static constexpr engine::EventId id{"onGameEvent", "magnetOutOfTimeSoon"};
};

struct DeactiveMagnet {
  static constexpr engine::EventId id{"onGameEvent", "deactiveMagnet"};
};

/// A golden object in flight sheds sparkles.
struct GoldenFruitSparkle {
  static constexpr engine::EventId id{"onGameEvent", "goldenFruit"};
  const BounceObject& target;
};

/// The golden ring stream has begun.
struct GoldenStream {
  static constexpr engine::EventId id{"onGameEvent", "goldenFruitText"};
};

/// The player has swiped up with a special in hand.
struct SwipeUp {
  static constexpr engine::EventId id{"onGameEvent", "swipeup"};
};

/// Throws every object in the air toward the crate.
struct TossesAllUp {
  static constexpr engine::EventId id{"onGameEvent", "tossesAllUp"};
};

struct ShakeLandscape {
  static constexpr engine::EventId id{"onGameEvent", "shakelandscape"};
};

}  // namespace zumbalo::gameplay
