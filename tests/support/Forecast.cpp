/*
 * Predicts how the next frames go for a given way of steering. It finds the earliest landing that
 * the player can still reach, turns it into a place to stand and a side to press, and moves bush
 * and objects step by step. Misses and caught bombs add to the cost, and progress in a challenge
 * lowers it. Playing out changes the forecast itself, so callers that need it afterwards must work
 * on a copy.
 */
#include "support/Forecast.h"

#include <algorithm>
#include <cmath>

#include "gameplay/player/Player.h"

namespace zumbalo::test {
namespace {

using gameplay::CatchZones;
using gameplay::Pace;
using Type = gameplay::Contact::Type;

constexpr int horizon = 150;
/// The play layer slides against the player, so in it he covers more ground, and the crate line comes along.
constexpr double groundPerStep = 1.1;
constexpr double cratePerStep = 0.23;
constexpr engine::Vec2 bushFoot{30, 45};
constexpr double bandTop = gameplay::Body::yInit - CatchZones::bushHeight;
constexpr double nearEnough = 6;
constexpr double bombCost = 0.7;
/// Of a bounce in a challenge game, for each unit a frame that it sends the object on.
constexpr double progressGain = 0.02;

/// What lies further ahead is less sure.
double weightAt(int frame) { return 1 - 0.5 * frame / horizon; }

}  // namespace

double Forecast::Flyer::framesUntil(double y) const {
  const double fall = motion.velocity.y;
  // Uses v² = v0² + 2gd. From rest, with gravity 0.5 and 100 units to fall, the speed there is 10,
  // reached after 20 frames. An upward start is negative and so lengthens the time; gravity must
  // not be zero.
  const double speedThere = std::sqrt(std::max(fall * fall + 2 * motion.gravity * (y - position.y), 0.0));
  return std::max((speedThere - fall) / motion.gravity, 0.0);
}

std::optional<Forecast::Landing> Forecast::nextLanding() const {
  std::optional<Landing> next;
  for (const Flyer& flyer : flyers) {
    const double frames = flyer.framesUntil(bandTop);
    if (flyer.isBomb || (next && next->frames <= frames)) continue;
    const double lastChance = flyer.framesUntil(CatchZones::groundY);
    const double x = flyer.xAfter(frames);
    const double crateLineThen = zones.crateLine + cratePerStep * std::max(standFor(x, 0) - playerX, 0.0);
    if (x > crateLineThen) continue;
    const double way =
        std::max(zones.player.x + zones.bush.left - flyer.xAfter(lastChance), x - zones.player.x - zones.bush.right);
    // The way is negative when the bush already covers the spot. Landings out of reach are passed
    // over, so that a lost object does not draw the player away from one he can still catch.
    if (way <= lastChance * pace.topSpeed * groundPerStep) next = {frames, x};
  }
  return next;
}

double Forecast::standFor(double x, double grip) const {
  // Inverts the sliding in moveBush(): to shift the bush by 33 units in the play layer, the player
  // moves 30.
  const double stand = playerX + (x - grip - zones.player.x) / groundPerStep;
  return std::clamp(stand, leftBound, gameplay::Player::usualRightBound);
}

int Forecast::sideFor(double target) const {
  const double way = target - playerX;
  // The signed distance covered before stopping: a speed of 6 with a slowing of 0.5 runs on for 36
  // units.
  const auto overrun = [this](double slowing) { return pace.speed * std::abs(pace.speed) / (2 * slowing); };
  if (std::abs(way - overrun(Pace::braking)) < nearEnough && std::abs(way) < 3 * nearEnough) return 0;
  return way > overrun(Pace::acceleration) ? 1 : -1;
}

Forecast::Outcome Forecast::playOut(double firstGrip, double laterGrip) {
  Outcome outcome;
  double grip = firstGrip;
  std::optional<Landing> landing = nextLanding();
  for (int frame = 0; frame < horizon && !flyers.empty(); ++frame) {
    moveBush(landing ? sideFor(standFor(landing->x, grip)) : 0);
    if (!moveFlyers(frame, outcome)) continue;
    if (landing && frame + 1 >= landing->frames) grip = laterGrip;
    landing = nextLanding();
  }
  return outcome;
}

void Forecast::moveBush(int side) {
  if (side != 0) pace.direction = side;
  pace.step(side != 0);
  // Only the distance really moved shifts the layer, so at a bound the bush and the crate line
  // stay put too.
  const double moved = std::clamp(playerX + pace.speed, leftBound, gameplay::Player::usualRightBound) - playerX;
  playerX += moved;
  zones.player.x += moved * groundPerStep;
  zones.crateLine += moved * cratePerStep;
}

/// Tells whether anything has bounced or gone.
bool Forecast::moveFlyers(int frame, Outcome& outcome) {
  bool hasBounced = false;
  const auto isGone = [&](Flyer& flyer) {
    flyer.position = flyer.position + flyer.motion.step();
    flyer.position.x = std::min(flyer.position.x, rightWall);
    const std::optional<Type> contact = zones.forObject(flyer.position);
    // An object on its way up touches nothing, so one that has just bounced is not caught again at
    // once.
    if (!contact || flyer.motion.velocity.y < 0) return false;
    if (contact == Type::Goal) return true;
    if (flyer.isBomb) {
      if (contact == Type::Player) outcome.cost += bombCost * weightAt(frame);
      return true;
    }
    if (contact != Type::Player) {
      outcome.cost += flyer.worry * weightAt(frame);
      // Only losses of full worry count here; the bot swipes when such a miss is near.
      if (flyer.worry >= 1 && !outcome.firstMiss) outcome.firstMiss = frame;
      return true;
    }
    const engine::Vec2 way = flyer.position - zones.player - bushFoot;
    flyer.motion.bounceOnBush(isChallenge ? std::optional{way * (1 / way.length())} : std::nullopt);
    if (isChallenge) outcome.cost -= progressGain * flyer.motion.velocity.x;
    hasBounced = true;
    return false;
  };
  const std::size_t before = flyers.size();
  // The check moves each object once and runs before the erase, which returns the one that
  // follows.
  for (auto flyer = flyers.begin(); flyer != flyers.end();) flyer = isGone(*flyer) ? flyers.erase(flyer) : flyer + 1;
  return hasBounced || flyers.size() < before;
}

}  // namespace zumbalo::test
