/*
 * Turns touches and game events into orders for the ape's body, face, special and fall. Start
 * shows the player and starts moving, the frame task that applies the steering; hide undoes this
 * and stops the parts. isMoveEnabled is the shared gate: poses of running and standing are set by
 * touches only while it holds, so they can't overwrite a stun, a special or the fall. Stun and
 * special may overlap, and endStun and endSpecial each check for the other.
 */
#include "gameplay/player/Player.h"

#include <algorithm>

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

namespace ease = engine::ease;

/// The tutorial's first step sends the player across the whole screen, before there is a crate.
constexpr double tutorialRightMargin = 50;
constexpr auto boundShrinkTime = 350ms;
constexpr double entryDepth = 100;
constexpr int stunDims = 22;
constexpr double stunAlpha = 0.25;
constexpr auto stunStep = 20ms;

// An effect of 20 gives a factor of 1.2.
double factorOf(const BoughtItem& item) { return 1 + item.effect() / 100; }

}  // namespace

Player::Player(shell::Context& services, engine::Group& landscape, Scope& gameScope)
    : group(landscape, engine::hidden), context(services), scope(gameScope), steering(context.globals.sW) {
  listen();
}

void Player::listen() {
  listeners += context.engine.touches.unclaimed.listen([this](const engine::Touch& touch) {
    if (touch.began() && group.isVisible && !isPaused) press(touch);
  });
  // Releases pass even during a pause or while hidden, so that steering learns of each lifted
  // finger.
  listeners += context.engine.touches.released.listen([this](const engine::Touch& touch) { release(touch); });

  listeners += scope.on<Init>([this] { init(); });
  listeners += scope.on<Start>([this](auto& event) {
    if (!event.tutorialEnd) show();
  });
  listeners += scope.on<GameOver>([this] { gameOver(); });
  listeners += scope.onAny<Reset, Exit, Quit>([this] { hide(); });
  listeners += scope.on<Dead>([this] {
    // After the end of a game the wince's timer would relax the face and undo its despair.
    if (!isGameOver) face.wince();
  });
  listeners += scope.on<HitsBomb>([this] { hitsBomb(); });
  listeners += scope.on<HitsPlayer>([this] { body.bounceBush(); });
  listeners += scope.on<StartFruitFrenzy>([this] { face.setFrenzy(true); });
  listeners += scope.on<EndFruitFrenzy>([this] { face.setFrenzy(false); });
  listeners += scope.on<EndPhase1>([this] {
    boundShrink = context.clock.tween(rightBound).toValue(usualRightBound, boundShrinkTime, ease::outBack);
  });
  listeners += scope.on<Pause>([this](auto& event) {
    isPaused = true;
    // Behind a pause menu the ape holds still in its hop; the freeze of a special lets it land.
    if (!event.special) entryHop.pause();
    body.pause();
    face.pause();
  });
  listeners += scope.on<Resume>([this] {
    isPaused = false;
    entryHop.resume();
    body.resume();
    face.resume();
  });
}

void Player::init() {
  isPaused = isGameOver = false;
  // A shrink still running from the last game would overwrite the bound set below.
  boundShrink.cancel();
  rightBound = scope.firstPlay ? context.globals.sW - tutorialRightMargin : usualRightBound;
}

void Player::show() {
  // Clears the tasks and held fingers of an earlier game before new ones start.
  hide();
  group.showAt({.x = group.x, .y = Body::yInit + entryDepth});
  steering.pace.speed = 0;
  steering.pace.topSpeed = Pace::usualTopSpeed * factorOf(runFast);
  moving = context.clock.eachFrame([this] { move(); });
  body.show(factorOf(bigBush));
  face.show();
  jumpOnBranch();
}

void Player::hide() {
  group.isVisible = false;
  steering.forgetFingers();
  moving.cancel();
  stun.cancel();
  entryHop.cancel();
  special.stop();
  fall.stop();
  face.hide();
  body.hide();
}

void Player::jumpOnBranch() {
  // y grows downward: the group starts at 180, rises to 55, drops to 80 and makes a small bounce
  // to 75 and back, in 1000 ms. The glide to x = 0 takes just as long.
  entryHop += context.clock.tween(group)
                  .to({.y = Body::yInit - 25}, 500ms, ease::outQuad)
                  .to({.y = Body::yInit}, 300ms, ease::inQuad)
                  .to({.y = Body::yInit - 5}, 100ms, ease::outQuad)
                  .to({.y = Body::yInit}, 100ms, ease::inQuad);
  entryHop += context.clock.tween(group).to({.x = 0}, 1000ms);
}

void Player::move() {
  if (steering.pace.direction == 0 || !isMoveEnabled() || isPaused) return;
  steering.pace.step(steering.isHeld());
  // The outer min comes last, so the right bound wins if the two limits ever cross.
  group.x = std::min(std::max(group.x + steering.pace.speed, leftMargin - context.globals.sW), rightBound);
}

void Player::press(const engine::Touch& touch) {
  if (isMoveEnabled()) body.run();
  // Passed on even when movement is off: a finger pressed during a stun makes the ape run when the
  // stun ends. It also comes before moveBush, which needs the new direction.
  steering.press(touch);
  fall.moveBush(steering.pace.direction);
}

void Player::release(const engine::Touch& touch) {
  if (!steering.release(touch)) return;
  if (checkSwipeDirection(touch) && scope.specials >= 1 && !isPaused && !isGameOver && !special.isRunning()) {
    special.animSpecial();
    scope.send(SwipeUp{});
  }
  // If the swipe has just begun a special, this is false and the jump pose stays.
  if (isMoveEnabled()) body.stand();
}

void Player::hitsBomb() {
  // Landing first ends the hop, so the sprite listener no longer moves the group under the sitting
  // ape.
  body.land();
  body.hold("sit");
  face.stun();
  flash(stunDims);
}

// Calls itself with one dim fewer until the last. 22 dims and the 21 gaps between them, at 20 ms
// each, make a stun of about 860 ms.
void Player::flash(int dimsLeft) {
  group.alpha = stunAlpha;
  stun = context.clock.after(stunStep, [this, dimsLeft] {
    group.alpha = 1;
    if (dimsLeft == 1) {
      endStun();
    } else {
      stun = context.clock.after(stunStep, [this, dimsLeft] { flash(dimsLeft - 1); });
    }
  });
}

void Player::endStun() {
  face.endStun();
  // During a special the pose belongs to the special, and after the game is over to the fall.
  // Called from the stun's own callback, this needs that task to count as ended by then.
  if (!isMoveEnabled()) return;
  face.relax();
  steering.isHeld() ? body.run() : body.stand();
}

void Player::endSpecial() {
  face.watchFruit();
  // The stun has outlasted the special, so the ape sits again and endStun relaxes it later.
  if (stun) {
    body.hold("sit");
    return;
  }
  face.relax();
  body.stand();
}

void Player::gameOver() {
  if (std::exchange(isGameOver, true)) return;
  moving.cancel();
  // This has to come before the fall: it cancels the tweens that move the ape and puts the head
  // back into its group, so that they fall together.
  special.stop();
  body.land();
  face.despair();
  fall.fallDownOnBranch();
}

}  // namespace zumbalo::gameplay
