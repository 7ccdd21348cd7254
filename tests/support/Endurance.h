#pragma once

#include <cstdlib>

namespace zumbalo::test {

/// How much of an endurance test to run: a little by default, and all of it when ZUMBALO_LONG is set.
inline int rounds(int inShort, int inLong) { return std::getenv("ZUMBALO_LONG") != nullptr ? inLong : inShort; }

}  // namespace zumbalo::test
