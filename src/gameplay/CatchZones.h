#pragma once

#include <optional>

#include "gameplay/objects/Flight.h"

namespace zumbalo::gameplay {

/// Where things are caught, bounced and lost at one moment, in the play layer's coordinates.
struct CatchZones {
  static constexpr double groundY = 100;
  /// How far above the player's origin the bush begins.
  static constexpr double bushHeight = 40;

  /// Where the bush is, to the left and right of the player's origin.
  struct Window {
    double left;
    double right;
  };
  static constexpr Window usualBush{-5, 80};
  static constexpr Window bigBush{-15, 100};

  /// What an object at this place touches, the right wall aside.
  std::optional<Contact::Type> forObject(engine::Vec2 place) const;
  std::optional<Contact::Type> forRing(engine::Vec2 place) const;

  engine::Vec2 player;
  Window bush = usualBush;
  double crateLine = 0;  ///< The crate takes whatever is to the right of this.
  double crateY = 0;
  double bottom = 0;  ///< What reaches this has left the screen.

private:
  bool isOver(Window window, double x) const { return x > player.x + window.left && x < player.x + window.right; }
};

}  // namespace zumbalo::gameplay
