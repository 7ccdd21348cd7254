/*
 * Works out what a player's level adds to a score, and when that level rises.
 */
#include "menus/progression/Experience.h"

#include <algorithm>

namespace zumbalo::menus {

// Adding 99 rounds up in whole numbers: 250 points at level 3 give 849 / 100 = 8, not 7.
std::int64_t bonusScoreLevel(std::int64_t score, int level) { return (score * level + 99) / 100; }

bool gainExperience(shell::UserRecord& user, const shell::GameConfig& rules, std::int64_t points) {
  user.exp += points;
  if (user.exp <= rules.exp.at(user.level)) return false;
  user.level = std::min(user.level + 1, shell::UserRecord::maxLevel);
  user.exp = 0;
  return true;
}

}  // namespace zumbalo::menus
