#pragma once

#include <cstdint>

#include "engine/ports/Random.h"

namespace zumbalo::engine {

/// Dice that roll the same numbers for the same seed, on any machine and with any standard library.
class SeededRandom : public Random {
public:
  explicit SeededRandom(std::uint64_t seed) : state(seed) {}

  int between(int low, int high) override {
    if (high <= low) return low;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
  }

private:
  /// The SplitMix64 generator.
  std::uint64_t next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBU;
    return bits ^ bits >> 31;
  }

  std::uint64_t state;
};

}  // namespace zumbalo::engine
