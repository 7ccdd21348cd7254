#pragma once

#include <cstdlib>

namespace zumbalo::test {

/// The endurance tests run in a short form, unless ZUMBALO_LONG is set.
inline bool isLongRun() { return std::getenv("ZUMBALO_LONG") != nullptr; }

inline int rounds(int inShort, int inLong) { return isLongRun() ? inLong : inShort; }

}  // namespace zumbalo::test
