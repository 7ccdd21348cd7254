/*
 * Sends a leaf flying from the bush whenever an object bounces off it. Each flight is a chain: a
 * quick move outwards, then a swing back with a fade beside it, whose end returns the leaf to the
 * pool. Reset and Exit cut the chain at any point.
 */
#include "gameplay/effects/Leaf.h"

#include "gameplay/Scope.h"
#include "gameplay/objects/BounceObject.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t leavesMadeAhead = 50;
/// Among the pieces of the branch.
constexpr std::size_t placeAtTheBack = 4;
constexpr int deepestStart = 50;
constexpr double tilt = 45;
constexpr double swingShortfall = 10;
constexpr double sinking = 45;
constexpr auto outTime = 400ms;
constexpr auto swingTime = 650ms;
constexpr auto fadeTime = 1000ms;

}  // namespace

Leaf::Leaf(shell::Context& services, engine::Group& playLayer)
    : context(services), layer(playLayer), leaf(layer, context.sprites.frame("tiko/leaf"), engine::hidden) {}

void Leaf::animHit(engine::Vec2 place) {
  engine::Random& random = context.random;
  leaf.showAt({}, place);
  // The sign drawn here puts some leaves behind part of the branch and the others in front of
  // everything in the layer.
  if (random.randSign() < 0) {
    layer.insert(leaf, placeAtTheBack);
  } else {
    leaf.toFront();
  }
  const int side = random.randSign();
  const int distance = random.between(50, 125);
  const int upOrDown = random.randSign();
  // A distance of 100 gives an offset from -15 to 65, which `upOrDown` may then mirror to between
  // -65 and 15.
  const int offset = random.between(distance * -15 / 100, distance * 65 / 100);
  face(side);
  flight = context.clock.tween(leaf)
               .to({.x = place.x + distance * side, .y = place.y + offset * upOrDown}, outTime, engine::ease::outQuad)
               .then([this, side, distance] { swingBack(side, distance); });
}

void Leaf::swingBack(int side, int distance) {
  face(-side);
  // The way back is 10 shorter than the way out: a leaf that flew 100 to the right ends 10 to the
  // right of its start.
  const engine::Pose end{.x = leaf.x - (distance - swingShortfall) * side, .y = leaf.y + sinking};
  flight = context.clock.tween(leaf).to(end, swingTime, engine::ease::inOutQuad);
  // The fade outlasts the swing by 350 ms, so the leaf hangs still while it vanishes, and hiding
  // has to wait for the fade.
  fade = context.clock.tween(leaf).to({.alpha = 0}, fadeTime).then([this] { hide(); });
}

void Leaf::face(int side) {
  leaf.xScale = -side;
  leaf.rotation = -tilt * side;
}

void Leaf::hide() {
  leaf.isVisible = false;
  // Without this, a leaf hidden on its way out would still go on to `swingBack` after its return
  // to the pool.
  flight.cancel();
  fade.cancel();
  dispose();
}

Leaves::Leaves(shell::Context& context, engine::Group& playLayer, Scope& scope)
    : pool(leavesMadeAhead, context, playLayer) {
  listeners += scope.on<HitsPlayer>([this, &context](auto& event) {
    const double depth = context.random.between(0, deepestStart);
    pool.get().animHit(event.target.position() + engine::Vec2{0, depth});
  });
  listeners += scope.onAny<Reset, Exit>([this] { pool.forEachInUse(&Leaf::hide); });
}

}  // namespace zumbalo::gameplay
