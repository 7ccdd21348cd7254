#pragma once

#include <optional>
#include <vector>

#include "engine/time/Millis.h"
#include "shell/documents/FruitKind.h"
#include "shell/documents/Levels.h"

namespace zumbalo::shell {

/// What the spawner's lottery asks for.
enum class SpawnKind { Fruit, Life, Clock, Bomb, Golden, Rainbow, Special, Magnet };

constexpr auto namesOf(SpawnKind /*table*/) {
  return std::to_array<std::string_view>({"fruit", "life", "clock", "bomb", "golden", "rainbow", "special", "magnet"});
}

/// The classes of flying object, which a document names by module path.
enum class ObjectClass { Fruit, LifeFruit, ClockFruit, Bomb, GoldenFruit, Rainbow, SpecialFruit, MagnetFruit };

constexpr auto namesOf(ObjectClass /*table*/) {
  return std::to_array<std::string_view>({
      "Classes.Game.BounceObject.Fruit",
      "Classes.Game.BounceObject.LifeFruit",
      "Classes.Game.BounceObject.ClockFruit",
      "Classes.Game.BounceObject.Bomb",
      "Classes.Game.BounceObject.GoldenFruit",
      "Classes.Game.BounceObject.Rainbow",
      "Classes.Game.BounceObject.SpecialFruit",
      "Classes.Game.BounceObject.MagnetFruit",
  });
}

/// The class that is built for one kind of the lottery.
struct LoadEntry {
  SpawnKind name = SpawnKind::Fruit;
  ObjectClass objectClass = ObjectClass::Fruit;
};

/// One throw. Speeds are in content units a frame.
struct SpawnEntry {
  engine::Millis delay{};   ///< Since the group's previous throw.
  std::optional<double> x;  ///< Absent: off the left edge, wherever that is on this screen.
  double y = 0;
  std::optional<double> xVelocity;  ///< Absent: the object draws its own.
  double bouncePower = 6.5;
  double scl = 1;
  double alpha = 1;
  std::optional<FruitKind> fruit;  ///< Absent: drawn from the revealed kinds.
};

/// Never empty.
using SpawnGroup = std::vector<SpawnEntry>;

struct SpawnData {
  std::vector<LoadEntry> load;  ///< Every kind exactly once, in the order of building.
  Levels<SpawnGroup> groups;
};

/// Throws `turn` groups, each drawn from `startindex` to `endindex` inclusive.
struct SpawnLevel {
  int startindex = 1;
  int endindex = 1;
  int turn = 1;
};

/// A share of the lottery.
struct Chance {
  int percent = 1;
};

/// How the countdown of a timed game moves.
struct ClockRules {
  engine::Millis increa{5000};       ///< Won by a catch.
  engine::Millis decrea{3000};       ///< Lost by a miss.
  engine::Millis increaItem{10000};  ///< Won by catching a clock.
};

/// The daily bonus is due at `base` x the level of the multiplier upgrade x `mult` points.
struct BonusTarget {
  double base = 1000;
  double mult = 1.2;
};

struct DailyBonusRules {
  int timereset = 12;  ///< The local hour from which a new day's bar opens.
  int coinpercent = 50;
  int bonuscoin = 0;
  int bonusdiamond = 0;
};

/// The group `game` of the configuration: the rules and the spawn schedule.
struct GameConfig {
  /// The first fruit that is worth exactly these points.
  constexpr std::optional<FruitKind> fruitWorth(int points) const {
    for (FruitKind fruit : allOf<FruitKind>) {
      if (points > 0 && pointfruits[fruit] == points) return fruit;
    }
    return std::nullopt;
  }

  SpawnData spawnData;
  Levels<SpawnLevel> spawnformula;
  int defaultlevelspawn = 1;
  Chance bomb;
  Chance magnet;
  ClockRules clock;
  EnumMap<FruitKind, int> pointfruits;  ///< 0 for a fruit that the document does not name.
  std::vector<int> fruitRevealScore;    ///< The score at which each further fruit joins; at most one per fruit.
  Levels<int> exp;                      ///< The experience that finishes each player level; at least 1.
  BonusTarget bonus;
  DailyBonusRules dailybonus;
  std::vector<std::optional<double>> unlockSpecials;  ///< Each entry's `destroy`, for the development menu.
};

}  // namespace zumbalo::shell
