#pragma once

#include <optional>
#include <vector>

#include "gameplay/CatchZones.h"
#include "gameplay/player/Steering.h"

namespace zumbalo::test {

/// The bot's picture of the play field, which it can run ahead to see what a way of steering would lead to.
struct Forecast {
  struct Flyer {
    /// How long until it has come down to this height.
    double framesUntil(double y) const;
    double xAfter(double frames) const { return position.x + motion.velocity.x * frames; }

    engine::Vec2 position;
    gameplay::Motion motion;
    double worry = 1;  ///< What it would cost to drop it.
    bool isBomb = false;
  };

  /// When and where the bush is needed.
  struct Landing {
    double frames;
    double x;
  };

  struct Outcome {
    double cost = 0;
    std::optional<int> firstMiss;  ///< In frames from now.
  };

  /// The next landing that the bush can still get to.
  std::optional<Landing> nextLanding() const;
  /// Where the player must stand for this x of the play layer to lie `grip` units into the bush.
  double standFor(double x, double grip) const;
  /// The half of the screen to hold in order to stop at this x: -1, 1, or 0 for neither.
  int sideFor(double target) const;
  /// Meets the next landing with the first grip, and the later ones with the other. It uses the forecast up.
  Outcome playOut(double firstGrip, double laterGrip);

  std::vector<Flyer> flyers;
  gameplay::CatchZones zones;
  gameplay::Pace pace;
  double playerX = 0;
  double leftBound = 0;
  double rightWall = 0;
  bool isChallenge = false;

private:
  void moveBush(int side);
  bool moveFlyers(int frame, Outcome& outcome);
};

}  // namespace zumbalo::test
