#pragma once

namespace zumbalo::engine {

/// -1 for a negative number, and 1 for any other.
constexpr int sign(double value) { return value < 0 ? -1 : 1; }

}  // namespace zumbalo::engine
