#pragma once

#include "playtest/HeadlessGame.h"

namespace zumbalo::playtest {

/// Carries out one line of input. Gives the fields of its answer: "ok", and "error" or whatever the command adds.
Json runCommand(HeadlessGame& game, std::string_view line);

}  // namespace zumbalo::playtest
