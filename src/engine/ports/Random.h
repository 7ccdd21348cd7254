#pragma once

namespace zumbalo::engine {

/// The game's dice.
class Random {
public:
  virtual ~Random() = default;

  /// A whole number from `low` to `high`, both included, each as likely as any other.
  virtual int between(int low, int high) = 0;

  /// -1 or 1, with equal chance.
  int randSign() { return between(0, 1) * 2 - 1; }
};

}  // namespace zumbalo::engine
