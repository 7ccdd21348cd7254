#pragma once

#include "app/App.h"
#include "support/Harness.h"

namespace zumbalo::test {

/// Stages the busiest play there is: a frenzy, a golden stream and the magnet all at once, at their top levels, with
/// the bush running to and fro under them. The app must have been launched straight into a game.
class Frenzy {
public:
  Frenzy(Harness& driver, app::App& game);

  /// Whether one of the three has run out.
  bool isSpent() const { return harness.engine.clock.frame() >= lastFrame; }
  /// Starts a new game, sets all three off, and plays until the air is full.
  void renew();
  void step();

private:
  Harness& harness;
  app::App& app;
  std::int64_t lastFrame = 0;
};

}  // namespace zumbalo::test
