#pragma once

#include "app/App.h"
#include "support/Bot.h"

namespace zumbalo::test {

/// Stages the busiest play there is: a frenzy, a golden stream and the magnet all at once, at their top levels, with
/// the bot catching all it can with the big bush. The app must have been launched straight into a game.
class Frenzy {
public:
  Frenzy(Harness& driver, app::App& game);

  /// Whether one of the three has run out.
  bool isSpent() const { return harness.engine.clock.frame() >= lastFrame; }
  /// Starts a new game, sets all three off, and plays until the air is full.
  void renew();
  /// Queues the bot's touches for the next step.
  void steer() { bot.act(); }

private:
  Harness& harness;
  app::App& app;
  Bot bot;
  std::int64_t lastFrame = 0;
};

}  // namespace zumbalo::test
