/*
 * Sheds small fading stars at collected coins and golden fruit. Each event takes three sparkles
 * from the pool, and each sparkle runs on up to two tasks: `trans`, which carries the fade and
 * hides it at the end, and `drift`, for a sideways move of its own. Pause, resume and hide
 * therefore have to deal with both.
 */
#include "gameplay/effects/Sparkle.h"

#include "gameplay/Scope.h"
#include "gameplay/objects/BounceObject.h"
#include "gameplay/objects/Coin.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t sparklesMadeAhead = 100;
constexpr engine::Color paleCyan{0.8, 1, 1};
constexpr std::array burstScales{0.7, 0.6125, 0.525};
constexpr int burstSpread = 10;
constexpr double burstDrop = 10;
constexpr double risingAlpha = 0.65;
constexpr auto riseTime = 500ms;
constexpr auto spreadTime = 700ms;

}  // namespace

Sparkle::Sparkle(shell::Context& services, engine::Group& playLayer)
    : context(services), poly(playLayer, paleCyan, engine::hidden) {}

// Starts no tween, so a sparkle shown by this alone stays in use until `hide` is called.
void Sparkle::show(const engine::Pose& pose) {
  poly.showAt(pose);
  poly.toFront();
}

void Sparkle::hide() {
  poly.isVisible = false;
  drift.cancel();
  trans.cancel();
  dispose();
}

void Sparkle::animOut(const engine::Pose& from) {
  show(from);
  // Both axes move by at least 30, so a sparkle leaves on a slant, never straight up or sideways.
  const engine::Pose end{.x = poly.x + eitherWay(30, 100), .y = poly.y + eitherWay(30, 100), .alpha = 0};
  // A sideways drift left from an earlier flight would pull at x against the new tween.
  drift.cancel();
  trans = context.clock.tween(poly).to(end, spreadTime, engine::ease::outQuad).then([this] { hide(); });
}

void Sparkle::animOut2(const engine::Pose& from) {
  show(from);
  poly.alpha = risingAlpha;
  // The sideways move has a tween to itself because the rise below uses another easing.
  drift = context.clock.tween(poly).to({.x = poly.x + eitherWay(40, 50)}, riseTime);
  trans = context.clock.tween(poly)
              .to({.y = poly.y - context.random.between(60, 120), .alpha = 0}, riseTime, engine::ease::inQuad)
              .then([this] { hide(); });
}

// With 30 and 100 the result lies in -100 to -30 or 30 to 100, never near zero. The sign is drawn
// in its own statement because C++ does not fix the order in which the factors of a product are
// evaluated.
int Sparkle::eitherWay(int least, int most) {
  const int sign = context.random.randSign();
  return sign * context.random.between(least, most);
}

void Sparkle::pause() {
  drift.pause();
  trans.pause();
}

void Sparkle::resume() {
  drift.resume();
  trans.resume();
}

Sparkles::Sparkles(shell::Context& services, engine::Group& playLayer, Scope& scope)
    : context(services), pool(sparklesMadeAhead, context, playLayer) {
  listeners += scope.on<CoinCollect>([this](auto& event) { spawn(event.target.position()); });
  listeners += scope.on<GoldenFruitSparkle>([this](auto& event) { spawn(event.target.position()); });
  listeners += scope.onAny<Reset, Exit>([this] { pool.forEachInUse(&Sparkle::hide); });
  listeners += scope.on<Pause>([this] { pool.forEachInUse(&Sparkle::pause); });
  listeners += scope.on<Resume>([this] { pool.forEachInUse(&Sparkle::resume); });
}

void Sparkles::spawn(engine::Vec2 place) {
  // The three sparkles start 10 below the place, each shifted up to 10 to either side, in falling
  // sizes.
  for (const double scale : burstScales) {
    const double x = place.x + context.random.between(-burstSpread, burstSpread);
    pool.get().animOut2({.x = x, .y = place.y + burstDrop, .scl = scale});
  }
}

}  // namespace zumbalo::gameplay
