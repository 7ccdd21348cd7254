/*
 * Flies one pooled ring from the crate until a contact ends it. show() draws a random course and
 * starts the frame task, which adds the magnet's pull to each step. The ground bounces the ring,
 * any other contact hides it, and only the bush collects it.
 */
#include "gameplay/objects/Coin.h"

#include "gameplay/Scope.h"
#include "gameplay/objects/Magnet.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr shell::SequenceEntry turning{.name = "ring", .frame = "ring/ring01", .count = 29};
constexpr engine::Vec2 crateMouth{240, 70};
constexpr double growFrames = engine::framesIn(100ms);

}  // namespace

Coin::Coin(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const Magnet& ringMagnet)
    : context(services),
      scope(gameScope),
      magnet(ringMagnet),
      ring(context.sprites.newSprite(playLayer, {turning}, engine::hidden)) {}

void Coin::show() {
  // It grows in over its first six moving frames, and is next to nothing until the first of them.
  ring.showAt({.scl = engine::tinyScale}, crateMouth);
  ring.toFront();
  ring.play();
  engine::Random& random = context.random;
  // Both speeds are negative, so the ring springs left and up: draws of 20 and 60 give {-2, -6}.
  course = {.velocity = {random.between(5, 45) * -0.1, random.between(50, 80) * -0.1},
            .bouncePower = random.between(20, 40) * 0.1,
            .bounceTime = 1};
  framesFlown = 0;
  moving = context.clock.eachFrame([this] { move(); });
  scope.send(AddCollision{this});
}

void Coin::hide() {
  ring.isVisible = false;
  ring.pause();
  moving.cancel();
  dispose();
}

void Coin::move() {
  // The count rises before it is divided, so the scale starts at 1/6 and ends at exactly 1.
  if (framesFlown < growFrames) ring.setScale(++framesFlown / growFrames);
  const engine::Vec2 flown = position() + course.step();
  // The pull shifts the place and not the velocity, so it leaves no speed behind in the course.
  ring.setPosition(flown + magnet.pullAt(flown));
}

void Coin::collide(const Contact& contact) {
  if (contact.type == Contact::Type::Ground) {
    course.bounceOnGround();
    return;
  }
  hide();
  if (contact.type == Contact::Type::Player) {
    scope.send(CoinCollect{*this});
    context.play(shell::Sfx::Coin);
  }
}

void Coin::pause() {
  moving.pause();
  ring.pause();
}

void Coin::resume() {
  moving.resume();
  ring.play();
}

}  // namespace zumbalo::gameplay
