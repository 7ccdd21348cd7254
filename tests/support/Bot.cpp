/*
 * Plays the game by looking ahead and queueing touches. Each frame the bot refreshes the player's
 * position and pace and steers towards a target x; at longer intervals it looks at the flying
 * objects and chooses that target anew. To choose, it plays copies of what it saw forward with
 * different grips, then adjusts the cheapest plan for rings and bombs. The touches are queued
 * before the step that is to take them, so acting must come before stepping.
 */
#include "support/Bot.h"

#include <algorithm>
#include <array>

#include "gameplay/Collision.h"
#include "gameplay/Scope.h"
#include "gameplay/objects/BounceObject.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/player/Player.h"

namespace zumbalo::test {
namespace {

using gameplay::BounceObject;
using gameplay::CatchZones;

/// Not one that a test would use for a finger of its own.
constexpr int fingerId = 77;
constexpr double middleGrip = 37;
constexpr std::array firstGrips{middleGrip, 52.0, 22.0, 68.0, 7.0};
constexpr std::array laterGrips{middleGrip, 64.0, 11.0};
/// For each unit that a grip lies off the middle of the bush.
constexpr double edgeRisk = 0.0004;
/// Of an object whose loss costs no life.
constexpr double smallWorry = 0.4;
constexpr int swipeWithin = 20;
constexpr double ringMarginFrames = 20;
constexpr double swipeLength = 80;

}  // namespace

Bot::Bot(Harness& driver, const gameplay::Field& playField, const Skill& ability, std::uint64_t seed)
    : harness(driver), field(playField), skill(ability), dice(seed) {
  const double halfWidth = harness.engine.screen.content.width / 2;
  seen.leftBound = gameplay::Player::leftMargin - halfWidth;
  seen.rightWall = halfWidth - BounceObject::rad;
}

bool Bot::play(int frames, std::string_view until) {
  bool isDone = false;
  for (int frame = 0; frame < frames && !isDone; ++frame) {
    act();
    isDone = harness.until(until, 1);
  }
  hold(0);
  // Lets a later call press at once instead of waiting out the delay left by this one.
  nextPress = 0;
  return isDone;
}

void Bot::act() {
  if (!field.player.isMoveEnabled() || field.scope.isPaused) {
    hold(0);
    return;
  }
  const std::int64_t now = harness.engine.clock.frame();
  seen.playerX = field.player.group.x;
  seen.pace = field.player.pace();
  if (now >= nextThought) {
    nextThought = now + skill.framesPerThought;
    // Forgetting the press makes the side wanted below differ from the held one, so it is pressed
    // again.
    if (seen.pace.speed == 0) hold(0);  // Something that lay over the game may have taken the press.
    think();
  }
  const int side = seen.sideFor(target);
  // Staying on the same side uses up no delay; only a change has to wait for framesPerPress.
  if (side == heldSide || now < nextPress) return;
  nextPress = now + skill.framesPerPress;
  hold(side);
}

void Bot::think() {
  if (field.scope.firstPlay && !harness.sees("landscape/crate-front")) {
    patrol();
    return;
  }
  look();
  Forecast::Outcome best{.cost = 1e9};
  double bestGrip = middleGrip;
  for (const double first : firstGrips) {
    for (const double later : laterGrips) {
      // Playing out alters the forecast, so each of the 15 grip pairs starts from a fresh copy.
      trial = seen;
      Forecast::Outcome outcome = trial.playOut(first, later);
      outcome.cost += edgeRisk * std::abs(first - middleGrip);
      // On a tie the earlier pair stays, and both lists begin with the middle grip.
      if (outcome.cost >= best.cost) continue;
      best = outcome;
      bestGrip = first;
    }
  }

  const std::optional<Forecast::Landing> duty = seen.nextLanding();
  if (const std::optional<double> ring = skill.chasesRings ? ringWithinReach(duty) : std::nullopt) {
    target = *ring;
  } else {
    target = duty ? seen.standFor(duty->x, bestGrip) : seen.leftBound / 2;
  }
  // A bomb due more than 20 frames before the next landing pushes the target away if it lies
  // within 74 units of the spot under the bomb. With that spot at 0 and the target at 30, a player
  // at 10 goes to 74; one at -10 goes to -74, provided that the left bound allows it.
  for (const Forecast::Flyer& flyer : seen.flyers) {
    const double frames = flyer.framesUntil(CatchZones::groundY - CatchZones::bushHeight);
    const double under = seen.standFor(flyer.xAfter(frames), middleGrip);
    const bool isBeforeDuty = !duty || frames + ringMarginFrames < duty->frames;
    if (!flyer.isBomb || !isBeforeDuty || std::abs(target - under) > 2 * middleGrip) continue;
    const bool goesRight = seen.playerX > under || under - 2 * middleGrip < seen.leftBound;
    target = under + (goesRight ? 2 : -2) * middleGrip;
  }

  // Without a foreseen miss the default is 20, and 20 < 20 is false, so no miss means no trouble.
  const bool isInTrouble = !field.scope.firstPlay && best.firstMiss.value_or(swipeWithin) < swipeWithin;
  const bool isAskedTo = std::ranges::any_of(field.collision.objects(), &BounceObject::isFrozen);
  if (skill.swipes && field.scope.specials > 0 && (isInTrouble || isAskedTo)) swipe();
}

void Bot::look() {
  seen.zones = field.collision.zones();
  seen.isChallenge = field.scope.mode == shell::GameMode::Challenge;
  seen.flyers.clear();
  for (const BounceObject* object : field.collision.objects()) {
    // y grows downwards, so this is an object at or below the ground and still falling.
    const bool isLost = object->position().y >= CatchZones::groundY && object->motion().velocity.y > 0;
    if (isLost || object->isFrozen()) continue;
    Forecast::Flyer flyer{.position = object->position(),
                          .motion = object->motion(),
                          .worry = object->canBeMissed() ? 1 : smallWorry,
                          .isBomb = object->kind == gameplay::ObjectKind::Bomb};
    const double seconds = flyer.framesUntil(CatchZones::groundY) / engine::stepsPerSecond;
    // The error grows with the time left: at a misjudgement of 36, a landing half a second away is
    // off by up to 18 units. It is rolled anew at each look, so the guess improves as the object
    // comes down.
    flyer.position.x += dice.between(-skill.misjudgement, skill.misjudgement) * seconds;
    seen.flyers.push_back(flyer);
  }
  std::ranges::sort(seen.flyers, {}, [](const auto& flyer) { return flyer.framesUntil(CatchZones::groundY); });
  if (seen.flyers.size() > skill.attention) seen.flyers.resize(skill.attention);
}

/// The tutorial's first step: well into one half of the screen, then well into the other.
void Bot::patrol() {
  const double far = -0.8 * seen.leftBound;
  // The exact comparison holds because the target is only ever negated between calls. With a left
  // bound of -200 it starts at -160 and flips to 160 once the player is within 37 units.
  if (std::abs(target) != far) target = -far;
  if (std::abs(target - seen.playerX) < middleGrip) target = -target;
}

/// Where to stand for the first ring that can be had without being late for the next landing.
std::optional<double> Bot::ringWithinReach(const std::optional<Forecast::Landing>& duty) const {
  for (const gameplay::Coin* ring : field.collision.rings()) {
    const Forecast::Flyer flyer{.position = ring->position(), .motion = ring->motion()};
    const double frames = flyer.framesUntil(gameplay::Body::yInit);
    const double stand = seen.standFor(flyer.xAfter(frames), middleGrip);
    const auto framesTo = [&](double x) { return std::abs(x - stand) / seen.pace.topSpeed; };
    if (frames <= 0 || framesTo(seen.playerX) > frames) continue;
    const Forecast::Landing next = duty.value_or(Forecast::Landing{2 * engine::stepsPerSecond, seen.leftBound});
    // If the ring takes 30 frames and the way on to the next landing 10, that landing must be more
    // than 60 frames away.
    if (frames + framesTo(seen.standFor(next.x, middleGrip)) + ringMarginFrames < next.frames) return stand;
  }
  return std::nullopt;
}

void Bot::hold(int side) {
  if (side == heldSide) return;
  // The same finger serves both sides, so the old touch has to end before the new one begins.
  if (heldSide != 0) harness.engine.touches.queue({engine::TouchPhase::Ended, fingerId, placeOf(heldSide)});
  if (side != 0) harness.engine.touches.queue({engine::TouchPhase::Began, fingerId, placeOf(side)});
  heldSide = side;
}

void Bot::swipe() {
  // A swipe needs a finger that is already down; the touch then ends 80 units above where it
  // began.
  if (heldSide == 0) hold(-1);
  harness.engine.touches.queue({engine::TouchPhase::Ended, fingerId, placeOf(heldSide) - engine::Vec2{0, swipeLength}});
  heldSide = 0;
  // act() carries on after think(), and this keeps it from pressing again before the next thought.
  nextPress = nextThought;
}

engine::Vec2 Bot::placeOf(int side) const { return harness.engine.screen.bounds().pointAt({0.5 + 0.25 * side, 0.5}); }

}  // namespace zumbalo::test
