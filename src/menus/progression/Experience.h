#pragma once

#include <cstdint>

#include "shell/documents/GameConfig.h"
#include "shell/documents/UserRecord.h"

// The rules of the player's level.
namespace zumbalo::menus {

/// What a score gains at the end of a game: one percent for each level, rounded up.
std::int64_t bonusScoreLevel(std::int64_t score, int level);

/// Adds a game's final score. More than the level needs gives one level, and the rest is dropped.
/// Tells whether the level rose.
bool gainExperience(shell::UserRecord& user, const shell::GameConfig& rules, std::int64_t points);

}  // namespace zumbalo::menus
