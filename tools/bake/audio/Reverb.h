#pragma once

#include "bake/audio/Samples.h"

namespace zumbalo::bake {

/// Adds to `mix` the answer of a small, soft room to `send`, lengthening it by the `decay` seconds of the tail.
void addReverb(const Samples& send, double decay, Stereo& mix);

}  // namespace zumbalo::bake
