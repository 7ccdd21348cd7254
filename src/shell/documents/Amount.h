#pragma once

#include <algorithm>
#include <cstdint>

namespace zumbalo::shell {

/// A balance, score or count. It reads like an integer, and stops at 0 and at `max` instead of passing them.
class Amount {
public:
  static constexpr std::int64_t max = 999'999'999'999;

  constexpr Amount(std::int64_t number = 0) : held(std::clamp<std::int64_t>(number, 0, max)) {}

  constexpr operator std::int64_t() const { return held; }
  /// For formatting, and wherever else a type is deduced.
  constexpr std::int64_t value() const { return held; }

  constexpr Amount& operator+=(std::int64_t change) { return *this = held + std::clamp(change, -max, max); }
  constexpr Amount& operator-=(std::int64_t change) { return *this = held - std::clamp(change, -max, max); }
  constexpr Amount& operator++() { return *this += 1; }

private:
  std::int64_t held;
};

}  // namespace zumbalo::shell
