#pragma once

#include "shell/documents/Names.h"

namespace zumbalo::shell {

enum class GameMode { Puzzle, Timed, Challenge };

constexpr auto namesOf(GameMode /*table*/) { return std::to_array<std::string_view>({"puzzle", "timed", "challenge"}); }

/// What a best score is kept for: one mode, or the three summed.
enum class ScoreKind { All, Puzzle, Timed, Challenge };

constexpr auto namesOf(ScoreKind /*table*/) {
  return std::to_array<std::string_view>({"all", "puzzle", "timed", "challenge"});
}

constexpr ScoreKind scoreKindOf(GameMode mode) {
  return EnumMap<GameMode, ScoreKind>{{ScoreKind::Puzzle, ScoreKind::Timed, ScoreKind::Challenge}}[mode];
}

}  // namespace zumbalo::shell
