#pragma once

#include <optional>

#include "gameplay/GameEvents.h"
#include "shell/Data.h"

namespace zumbalo::gameplay {

/// The scoring rules: the multiplier, the tally of a game, and the new kinds of fruit that a high score reveals.
class ScoreKeeper {
public:
  explicit ScoreKeeper(shell::Data& store) : data(store) {}

  /// An empty tally, and the multiplier that the player's upgrade gives.
  void start();
  void clear() { current = {}; }
  /// Takes a catch, and answers the points that it is awarded. Only a plain fruit counts for its kind.
  std::int64_t statisticScore(int points, std::optional<shell::FruitKind> fruit);
  void miss() { multiplier = startMult; }

  const Tally& tally() const { return current; }
  int mult() const { return multiplier; }

private:
  void incrMultiplier();
  /// Saves at every catch from the moment that the score has reached the highest threshold ever reached.
  void resetFruitRevealScore();

  shell::Data& data;
  Tally current;
  int multiplier = 1;
  int startMult = 1;
  int maxMult = 1;
};

}  // namespace zumbalo::gameplay
