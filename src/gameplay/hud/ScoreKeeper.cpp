#include "gameplay/hud/ScoreKeeper.h"

#include <algorithm>

namespace zumbalo::gameplay {

void ScoreKeeper::start() {
  clear();
  const shell::UpgradeEffect& upgrade = data.effectOf(shell::Upgrade::ScoreMult);
  multiplier = startMult = upgrade.startvalue;
  maxMult = upgrade.maxvalue;
}

std::int64_t ScoreKeeper::statisticScore(int points, std::optional<shell::FruitKind> fruit) {
  // By kind, not by worth: a heart worth as much as a pineapple is no pineapple in the player's statistics.
  if (fruit) ++current.fruits[*fruit];
  const std::int64_t awarded = std::int64_t{points} * multiplier;
  current.score += awarded;
  resetFruitRevealScore();
  incrMultiplier();
  return awarded;
}

void ScoreKeeper::incrMultiplier() { multiplier = std::min(multiplier + 1, maxMult); }

void ScoreKeeper::resetFruitRevealScore() {
  const std::vector<int>& thresholds = data.server().game.fruitRevealScore;
  const auto last =
      std::find_if(thresholds.rbegin(), thresholds.rend(), [this](int at) { return at <= current.score; });
  const auto reached = static_cast<int>(thresholds.rend() - last);
  if (reached < data.user.fruitsReveal) return;
  data.user.fruitsReveal = reached;
  data.save();
}

}  // namespace zumbalo::gameplay
