#pragma once

#include <array>

#include "support/Game.h"

namespace zumbalo::test {

/// Uses the app as nobody should: taps, drags, several fingers and suspends, at any moment and in any order.
class Monkey {
public:
  Monkey(Game& victim, std::uint64_t seed) : game(victim), dice(seed) {}

  void rampage(int frames);

  /// Lets go, and then does only what a sensible player would: closes what is open and presses on.
  /// Tells whether that led to the start of a new game.
  bool findsANewGame();

private:
  void doSomething();
  void touch(int finger, engine::Vec2 place);
  void lift(int finger);
  void playForAWhile(int frames);
  void pressOn();
  engine::Vec2 anywhere();
  engine::Vec2 onSomething();

  Game& game;
  engine::SeededRandom dice;
  std::array<std::optional<engine::Vec2>, 4> fingers;  ///< Where each is, while it is down.
};

}  // namespace zumbalo::test
