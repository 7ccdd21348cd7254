/*
 * Carries one pooled object through its flights: show() sets the course and starts the frame task,
 * collide() answers what the collision pass reports, and hide() stops the tasks and gives the
 * object back. What comes of a flight leaves as events on the scope, so points and rings are
 * handed out by their listeners. The kind is fixed for the life of the object and picks the branch
 * at each turn, while a plain fruit gets a new look and worth with every show().
 */
#include "gameplay/objects/BounceObject.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"
#include "shell/Tints.h"

namespace zumbalo::gameplay {
namespace {

// Found by its position in the table below, so the rows must keep the order of ObjectKind.
struct KindRecord {
  std::string_view frame;
  int points;
};

/// A plain fruit chooses its own picture and points at each flight.
constexpr shell::EnumMap<ObjectKind, KindRecord> kinds{{{
    {"fruit/apple", 0},
    {"fruit/item-heart-swings", 40},
    {"fruit/clock", 40},
    {"fruit/bomb", 0},
    {"fruit/goldenfruit", 50},
    {"fruit/star", 0},
    {"fruit/item-special", 40},
    {"fruit/item-magnet", 40},
}}};

constexpr double startBeyondEdge = 120;
constexpr double launchSpeed = 6;
constexpr double lifeBouncePower = 5;
constexpr int pointsPerReveal = 10;
constexpr int framesPerSparkle = 12;
constexpr auto rehitTime = 200ms;

/// From the left edge of the screen; less from further in.
constexpr double tossSpeedAcross = 4.1;
constexpr double tossSpeedUp = 10;

}  // namespace

BounceObject::BounceObject(shell::Context& services, engine::Group& playLayer, Scope& gameScope,
                           const FruitFrames& frames, ObjectKind objectKind)
    : kind(objectKind),
      group(playLayer, engine::hidden),
      context(services),
      layer(playLayer),
      scope(gameScope),
      fruitFrames(frames),
      picture(group, context.sprites.frame(kinds[kind].frame)),
      worth(kinds[kind].points) {}

void BounceObject::show(const Throw& how) {
  const shell::SpawnEntry& entry = how.entry;
  if (kind == ObjectKind::Fruit) {
    spin = context.random.between(10, 30) * 0.1;
    chooseFruit(entry.fruit);
  }
  const double x = entry.x.value_or(-context.globals.sW - startBeyondEdge);
  group.showAt({.x = x, .y = entry.y, .scl = entry.scl, .alpha = entry.alpha});
  layer.insert(group);

  const double across = entry.xVelocity ? *entry.xVelocity : context.random.between(10, 25) * 0.1;
  course = {.velocity = {across, -launchSpeed}, .bouncePower = entry.bouncePower, .bounceTime = how.bounceTime};
  if (kind == ObjectKind::LifeFruit) {
    // Only a speed given by the entry is halved, not a drawn one. With gravity halved too, a
    // bounce at 5 climbs about 25 / (2 * 0.082) = 153 units, twice what it would under the usual
    // gravity.
    if (entry.xVelocity) course.velocity.x /= 2;
    course.gravity /= 2;
    course.bouncePower = lifeBouncePower;
  }
  framesFlown = 0;
  ++flightCount;
  // Both flags are set afresh, since freeze() or makeImmune() may have changed them in the last
  // flight.
  isMoveEnabled = true;
  isImmune = how.isRainingFruit;
  // From here on isActive() holds, so it is already true for the listeners of the events below.
  moving = context.clock.eachFrame([this] { move(); });

  scope.send(AddCollision{this});
  scope.send(FruitSpawn{*this});
  if (kind == ObjectKind::Rainbow) colorCycle = shell::flashRainbowColor(context.clock, picture.tint);
}

void BounceObject::chooseFruit(std::optional<shell::FruitKind> wanted) {
  const shell::GameConfig& rules = context.config().game;
  if (wanted) {
    look = wanted;
    worth = rules.pointfruits[*wanted];
  } else {
    // The worth is drawn first and decides the look: a draw of 3 is worth 30 points and shows the
    // fruit of that worth, or an apple if there is none.
    worth = pointsPerReveal * context.random.between(1, context.data.user.fruitsReveal);
    look = rules.fruitWorth(worth).value_or(shell::FruitKind::Apple);
  }
  picture.setImage(fruitFrames[*look]);
}

void BounceObject::hide() {
  group.isVisible = false;
  colorCycle.cancel();
  rehitBlock.cancel();
  moving.cancel();
  dispose();
}

void BounceObject::move() {
  if (!isMoveEnabled) return;
  group.setPosition(position() + course.step());
  group.rotation += spin;
  // The kind is tested first, so only a golden fruit counts its frames. A frozen one returns above
  // and sends no sparkles.
  if (kind == ObjectKind::GoldenFruit && ++framesFlown % framesPerSparkle == 0) scope.send(GoldenFruitSparkle{*this});
}

void BounceObject::collide(const Contact& contact) {
  switch (contact.type) {
    case Contact::Type::Player: hitBush(contact.normal); break;
    case Contact::Type::Ground:
      // With no bounce left the velocity is untouched, and the object falls on through the ground
      // until it is off the screen.
      if (course.bounceOnGround()) scope.send(Lucky{*this});
      break;
    case Contact::Type::Goal: landInCrate(); break;
    case Contact::Type::HitsRightWall: course.velocity.x = 0; break;
    case Contact::Type::OffScreen: leaveScreen(); break;
  }
}

void BounceObject::hitBush(const std::optional<engine::Vec2>& normal) {
  if (rehitBlock) return;
  if (kind == ObjectKind::Bomb) {
    scope.send(HitsBomb{*this});
    hide();
    return;
  }
  course.bounceOnBush(normal);
  scope.send(HitsPlayer{*this});
  rehitBlock = context.clock.sequence().wait(rehitTime);
  context.play(shell::Sfx::Bounce);
}

void BounceObject::landInCrate() {
  // A rainbow or a bomb sends no ObjectGoal, so Coins lets out no rings for it.
  if (kind == ObjectKind::Rainbow) {
    scope.send(StartFruitFrenzy{*this});
  } else if (kind == ObjectKind::Bomb) {
    scope.send(SpawnTrack{});
  } else {
    if (kind == ObjectKind::MagnetFruit) scope.send(ActiveMagnet{*this});
    scope.send(ObjectGoal{*this, worth});
  }
  // Comes after the events, whose listeners get this object by reference: once disposed of, it is
  // free for another flight.
  hide();
  context.play(shell::Sfx::Goal);
}

void BounceObject::leaveScreen() {
  if (!isImmune) {
    // Matches canBeMissed(): a plain fruit that is not immune is a miss, while the other kinds
    // only ask for what follows them.
    if (kind == ObjectKind::Fruit) {
      scope.send(Dead{*this});
    } else {
      scope.send(SpawnTrack{});
      if (kind == ObjectKind::Rainbow) scope.send(FrenzyOff{*this});
    }
  }
  hide();
}

void BounceObject::tossUp() {
  isMoveEnabled = true;
  // The speed across shrinks with the way left to the right edge: with half of dW to go it is
  // 2.05. The old velocity is replaced whole, so an earlier fall does not weaken the toss.
  course.velocity = {tossSpeedAcross * (context.globals.sW - group.x) / context.globals.dW, -tossSpeedUp};
}

void BounceObject::pause() {
  // The rehit block stops too, so a pause uses up none of its 200 ms.
  for (engine::Task* task : {&moving, &rehitBlock, &colorCycle}) task->pause();
}

void BounceObject::resume() {
  for (engine::Task* task : {&moving, &rehitBlock, &colorCycle}) task->resume();
}

}  // namespace zumbalo::gameplay
