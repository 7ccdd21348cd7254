/*
 * Keeps lists of the objects and rings in flight, filled and emptied by events, and tests them
 * against fresh catch zones in a frame callback. A contact is handed to the object itself, which
 * decides whether its flight goes on. The state runs from Playing through two drains with the
 * fruit bonus between them, and each drain ends when a pass leaves both lists empty. While Idle,
 * passes do nothing.
 */
#include "gameplay/Collision.h"

#include <algorithm>

#include "gameplay/Goal.h"
#include "gameplay/Scope.h"
#include "gameplay/objects/BounceObject.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/player/Player.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

using Type = Contact::Type;

constexpr std::size_t placesMadeAhead = 512;
constexpr double crateInset = 5;
/// The crate line follows the player by this much, which more than makes up for the parallax.
constexpr double crateLineShift = 0.3;
constexpr double belowScreen = 50;
constexpr auto menuDelay = 500ms;

// True takes the ring off the list. One that touches the ground is told so but stays in flight.
bool testRing(Coin& ring, const CatchZones& now) {
  const std::optional<Type> type = now.forRing(ring.position());
  if (type) ring.collide({*type});
  return type && type != Type::Ground;
}

}  // namespace

Collision::Collision(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const Player& ape,
                     const Goal& crate)
    : context(services),
      layer(playLayer),
      scope(gameScope),
      player(ape),
      goal(crate),
      bonusBush(context, scope, shell::Item::BigBush),
      passing(context.clock.eachFrame([this] { pass(); })) {
  fruitArr.reserve(placesMadeAhead);
  coinArr.reserve(placesMadeAhead);
  listen();
}

void Collision::listen() {
  listeners += scope.on<AddCollision>([this](auto& event) {
    std::visit([this](auto* target) { this->listOf(target).push_back(target); }, event.target);
  });
  listeners += scope.on<RemoveCollision>([this](auto& event) {
    const auto withdraw = [this](auto* target) {
      // Erasing during a pass would shift the entries under the running loop. The null keeps every
      // index in place until the pass sweeps it out.
      std::ranges::replace(listOf(target), target, nullptr);
      if (!isInPass) std::erase(listOf(target), nullptr);
    };
    std::visit(withdraw, event.target);
  });
  listeners += scope.on<Init>([this](auto& event) {
    mode = event.mode;
    clear();
  });
  listeners += scope.onAny<Reset, Exit>([this] { clear(); });
  listeners += scope.on<Start>([this] { state = State::Playing; });
  // Only a game in play can begin to drain, so a repeated GameOver does not restart the ending.
  listeners += scope.on<GameOver>([this] {
    if (state == State::Playing) state = State::FirstDrain;
  });
  listeners += scope.on<EndFruitBonus>([this] { state = State::FinalDrain; });
  listeners += scope.on<Pause>([this] {
    passing.pause();
    handOver.pause();
  });
  listeners += scope.on<Resume>([this] {
    passing.resume();
    handOver.resume();
  });
}

void Collision::clear() {
  state = State::Idle;
  fruitArr.clear();
  coinArr.clear();
  handOver.cancel();
  // A game left while paused gets no Resume, and without this the next one would have no
  // collisions.
  passing.resume();
}

CatchZones Collision::zones() const {
  const engine::Vec2 ape = layer.contentToLocal(player.group.localToContent({}));
  // The crate's drawn edge is measured from the screen's left, so sW is taken off to count from
  // the centre. An edge at 700, sW 400 and the player at 100 give 700 + 5 - 400 + 30 = 335.
  return {.player = ape,
          .bush = bonusBush ? CatchZones::bigBush : CatchZones::usualBush,
          .crateLine = goal.front.contentBounds().left + crateInset - context.globals.sW + crateLineShift * ape.x,
          .crateY = goal.front.y,
          .bottom = context.globals.sH + belowScreen};
}

void Collision::pass() {
  if (state == State::Idle) return;
  isInPass = true;
  CatchZones now = zones();
  // By index, since a contact may throw another object or let out rings.
  for (std::size_t i = 0; i < fruitArr.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (fruitArr[i] == nullptr || !testCollision(*fruitArr[i], now)) continue;
    fruitArr[i] = nullptr;
    now = zones();  // A bomb puts a running ape back on the branch.
  }
  for (Coin*& ring : coinArr) {
    if (ring != nullptr && testRing(*ring, now)) ring = nullptr;
  }
  isInPass = false;
  // The nulls must go before the lists are tested for emptiness, or they would count as something
  // in the air.
  std::erase(fruitArr, nullptr);
  std::erase(coinArr, nullptr);
  if (fruitArr.empty() && coinArr.empty()) onEmptyAir();
}

/// Tells whether the contact ended the flight.
bool Collision::testCollision(BounceObject& object, const CatchZones& now) {
  const double wall = context.globals.sW - BounceObject::rad;
  if (object.group.x > wall) {
    // Set back exactly onto the wall, the object no longer lies beyond it, so the next pass
    // reports no second hit unless it moves out again. The zones below are tested with the
    // corrected place.
    object.group.x = wall;
    object.collide({Type::HitsRightWall});
  }
  const std::optional<Type> type = now.forObject(object.position());
  if (!type) return false;
  // With nobody to steer the bush away, what has stopped against the wall would bounce on it for ever.
  if (type == Type::Player && state != State::Playing && object.group.x >= wall) return false;
  Contact contact{*type};
  if (type == Type::Player && mode == shell::GameMode::Challenge) contact.normal = calculateAngel(object.position());
  object.collide(contact);
  return !object.isActive();
}

// Both points are taken to content coordinates before they are subtracted. A way of (30, -40)
// gives (0.6, -0.8), and a way of zero length gives (1, 0) with no division by zero.
engine::Vec2 Collision::calculateAngel(engine::Vec2 place) const {
  const engine::Vec2 way = layer.localToContent(place) - player.bushOnScreen();
  const double angle = std::atan2(way.y, way.x);
  return {std::cos(angle), std::sin(angle)};
}

void Collision::onEmptyAir() {
  if (state == State::FirstDrain) {
    // The state changes before the event goes out, so that an EndFruitBonus sent in answer is not
    // overwritten.
    state = State::FruitBonus;
    scope.send(AllFruitCoinOff{});
  } else if (state == State::FinalDrain) {
    state = State::Idle;
    handOver = context.clock.after(menuDelay, [this] { scope.send(ShowGameOverMenu{}); });
  }
}

}  // namespace zumbalo::gameplay
