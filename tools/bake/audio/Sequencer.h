#pragma once

#include "bake/audio/Samples.h"
#include "bake/audio/Score.h"

namespace zumbalo::bake {

/// Plays every track of a score in its room, until the last echo has died.
Stereo perform(const Score& score);

}  // namespace zumbalo::bake
