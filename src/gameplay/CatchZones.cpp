/*
 * Sorts a place into at most one kind of contact by testing zones in a fixed order, where the
 * first match wins.
 */
#include "gameplay/CatchZones.h"

namespace zumbalo::gameplay {
namespace {

using Type = Contact::Type;

constexpr double crateMouthHeight = 50;
/// How far below the player's origin the bush still collects a ring.
constexpr double ringDepth = 20;

}  // namespace

std::optional<Type> CatchZones::forObject(engine::Vec2 place) const {
  // With crateY at 100 the mouth is open between 50 and 100, both excluded. It comes first, so the
  // crate wins over a bush that reaches into it.
  if (place.x > crateLine && place.y > crateY - crateMouthHeight && place.y < crateY) return Type::Goal;
  if (place.y >= bottom) return Type::OffScreen;
  if (place.y >= groundY) return Type::Ground;
  if (place.y >= player.y - bushHeight && isOver(bush, place.x)) return Type::Player;
  return std::nullopt;
}

// Rings go by the usual bush even while the big one is in use. Above the bush the ground is not
// tested, so a ring there can sink past it and still be caught.
std::optional<Type> CatchZones::forRing(engine::Vec2 place) const {
  if (place.y >= bottom) return Type::OffScreen;
  if (isOver(usualBush, place.x)) {
    if (place.y >= player.y - bushHeight && place.y <= player.y + ringDepth) return Type::Player;
  } else if (place.y >= groundY) {
    return Type::Ground;
  }
  return std::nullopt;
}

}  // namespace zumbalo::gameplay
