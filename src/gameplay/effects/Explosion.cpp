/*
 * Plays a blast at the place of each bomb hit, with sprites drawn from a pool. A blast goes back
 * to the pool when its animation ends, or earlier on Reset or Exit.
 */
#include "gameplay/effects/Explosion.h"

#include "gameplay/Scope.h"
#include "gameplay/objects/BounceObject.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t blastsMadeAhead = 4;
constexpr double blastScale = 8;
// The 24 frames in 800 ms last about 33 ms each, and the single loop lets the animation end by
// itself.
constexpr shell::SequenceEntry explode{
    .name = "explode", .frame = "effects/explosion0003", .count = 24, .time = 800ms, .loopCount = 1};

}  // namespace

Explosion::Explosion(shell::Context& context, engine::Group& playLayer)
    : explosion(context.sprites.newSprite(playLayer, {explode}, engine::hidden)) {
  explosion.onAnimation([this](engine::SpriteEvent event) {
    if (event == engine::SpriteEvent::Ended) hide();
  });
}

void Explosion::show(engine::Vec2 place) {
  explosion.showAt({.scl = blastScale}, place);
  explosion.toFront();
  explosion.setSequence(explode.name);
  explosion.play();
}

void Explosion::hide() {
  explosion.isVisible = false;
  // Stops a blast that is cut short, so it does not play on unseen and report its end after its
  // return to the pool.
  explosion.pause();
  dispose();
}

Explosions::Explosions(shell::Context& context, engine::Group& playLayer, Scope& scope)
    : pool(blastsMadeAhead, context, playLayer) {
  listeners += scope.on<HitsBomb>([this](auto& event) { pool.show(event.target.position()); });
  listeners += scope.onAny<Reset, Exit>([this] { pool.forEachInUse(&Explosion::hide); });
  listeners += scope.on<Pause>([this] { pool.forEachInUse(&Explosion::pause); });
  // Only blasts in use are resumed, as `play` would also start the idle ones.
  listeners += scope.on<Resume>([this] { pool.forEachInUse(&Explosion::resume); });
}

}  // namespace zumbalo::gameplay
