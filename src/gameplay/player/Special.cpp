/*
 * Plays the special as a chain of steps: jump, spread the hands, bash, drop back. In each step the
 * last tween calls the next, and the whole takes about 900 ms. For the bash, the hands and head
 * move from the ape's group to the player's, and stop brings the head back. stop also serves to
 * cut the special short, and then the completion callback isn't called.
 */
#include "gameplay/player/Special.h"

#include <utility>

#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

namespace ease = engine::ease;

constexpr engine::Setup atWrist{.anchor = engine::Vec2{0.08, 0.5}, .isVisible = false};
constexpr std::size_t flashCount = 4;
constexpr auto stepTime = 250ms;
constexpr auto returnTime = 150ms;
constexpr double handScale = 1.5;
constexpr double spreadAngle = 30;
constexpr double bashAngle = 70;
constexpr double bashY = -30;

}  // namespace

Special::Special(shell::Context& services, Body& apeBody, Face& apeFace, std::function<void()> onComplete)
    : context(services),
      body(apeBody),
      face(apeFace),
      complete(std::move(onComplete)),
      flashes(flashCount, context, body.tiko),
      leftHand(body.tiko, context.sprites.frame("tiko/hand-open"), atWrist),
      rightHand(body.tiko, context.sprites.frame("tiko/hand-open"), atWrist) {}

void Special::animSpecial() {
  running = true;
  body.hold("jump");
  face.concentrate();
  flash = &flashes.show();
  // Two steps long, to cover both the jump and the spreading of the hands.
  flash->showPhase1(2 * stepTime);
  tweens += context.clock.tween(body.tiko).to({.y = -90}, stepTime, ease::outQuad);
  // x moves evenly while y eases out, which bends the path into an arc. Only one of the pair
  // continues the chain, or the hands would spread twice.
  tweens += context.clock.tween(body.tiko).to({.x = 33}, stepTime).then([this] { spreadHands(); });
  context.play(shell::Sfx::Powerup);
}

void Special::spreadHands() {
  engine::Clock& clock = context.clock;
  body.hold("bash");
  // The last bash left the hands in the player's group, so they are put back before they are
  // placed relative to the ape.
  body.tiko.insert(leftHand);
  body.tiko.insert(rightHand);
  // Draws the bush over the ape until stop reverses the order.
  body.bush.toFront();
  leftHand.showAt({.x = -16, .xScale = -1});
  rightHand.showAt({});
  tweens += clock.tween(leftHand).to({.rotation = spreadAngle}, stepTime, ease::outQuad);
  tweens += clock.tween(leftHand).to({.xScale = -handScale, .yScale = handScale}, stepTime, ease::outBack);
  tweens += clock.tween(rightHand).to({.rotation = -spreadAngle}, stepTime, ease::outQuad);
  tweens += clock.tween(rightHand).to({.scl = handScale}, stepTime, ease::outBack).then([this] { bash(); });
}

void Special::bash() {
  engine::Clock& clock = context.clock;
  leftHand.set({.yScale = -handScale, .rotation = -bashAngle});
  rightHand.set({.yScale = -handScale, .rotation = bashAngle});
  for (engine::Image* hand : {&leftHand, &rightHand}) {
    // Once outside the ape's group, the hands no longer add its movement to their own, and bashY
    // is a height in the player's group.
    hand->moveInto(body.group);
    tweens += clock.tween(*hand).to({.y = bashY}, stepTime, ease::outExpo);
  }
  body.head.moveInto(body.group);
  body.scaleBush({.xScale = 1.3, .yScale = 0.6}, stepTime, ease::outExpo);
  face.openMouth();
  flash->showPhase2(stepTime);
  tweens += clock.tween(body.head).to({.y = -50, .scl = 1.2}, stepTime, ease::outExpo);
  tweens += clock.tween(body.tiko).to({.y = bashY}, stepTime, ease::outExpo).then([this] { dropBack(); });
  context.play(shell::Sfx::Bang);
}

void Special::dropBack() {
  engine::Clock& clock = context.clock;
  leftHand.isVisible = rightHand.isVisible = false;
  hideFlash();
  body.hold("jump");
  body.scaleBush({.scl = 1}, returnTime, ease::inOutQuad);
  // The head is still in the player's group. As the ape returns to (0, 0) there, headRest means
  // the same place in both groups, and stop can move the head back without a jump.
  tweens += clock.tween(body.head).to({.y = Body::headRest.y, .scl = 1}, returnTime, ease::inQuad);
  tweens += clock.tween(body.head).to({.x = Body::headRest.x}, returnTime);
  tweens += clock.tween(body.tiko).to({.y = 0}, returnTime, ease::inQuad);
  tweens += clock.tween(body.tiko).to({.x = 0}, returnTime).then([this] {
    // Comes before the callback, so that isRunning is already false and the head is back in place
    // when the player sets the next pose.
    stop();
    complete();
  });
}

void Special::stop() {
  // Callers stop the special whether or not it runs. Without this test, each call would reset the
  // bush's scale and the head.
  if (!std::exchange(running, false)) return;
  tweens.cancel();
  hideFlash();
  leftHand.isVisible = rightHand.isVisible = false;
  // A tween of no length, so that it also takes over from a scaling still running on the bush.
  body.scaleBush({.scl = 1}, 0ms, ease::linear);
  body.tiko.insert(body.head);
  body.head.showAt({}, Body::headRest);
  body.tiko.toFront();
}

void Special::hideFlash() {
  // Forgetting the flash as it is hidden lets dropBack and then stop call this without hiding it
  // twice.
  if (flash != nullptr) std::exchange(flash, nullptr)->hide();
}

}  // namespace zumbalo::gameplay
