/*
 * Drives a game with seeded random touches, then tries to get from wherever that led to a new
 * game. A rampage mixes taps, drags, suspends and short spells of bot play, and remembers where
 * each finger is so that every touch has a proper beginning and end. The search for a new game
 * presses only known buttons and listens to the trace for the start of spawning. Both draw on the
 * same dice, so the order of the calls affects what follows.
 */
#include "endurance/Monkey.h"

#include <algorithm>

#include "app/SceneGame.h"
#include "support/Bot.h"

namespace zumbalo::test {
namespace {

using engine::Thing;
using engine::TouchPhase;
using engine::Vec2;

/// What a player presses to get on.
constexpr auto waysOn = std::to_array<std::string_view>({"OK", "Cancel", "Close", "Not Now", "line", "menus/btn-quit",
                                                         "menus/btn-get", "menus/btn-buy-upg", "menus/btn-play-etc",
                                                         "menus/btn-play", "Images/title-zumbalo.png"});
constexpr int framesToLook = 30;
constexpr int framesOfPatience = 5 * 60 * engine::stepsPerSecond;

bool looksLikeAControl(const Thing& thing) {
  const auto holds = [&thing](std::string_view word) { return thing.name.find(word) != std::string::npos; };
  return thing.kind == engine::Label::Kind::Text || holds("/btn-") || holds("/icon-") || holds("connect");
}

}  // namespace

// The end is a frame number because actions step the game too. The last action may run past it. A
// pause of 0, two chances in eight, puts the next action into the same frame.
void Monkey::rampage(int frames) {
  const std::int64_t end = game.engine.clock.frame() + frames;
  while (game.engine.clock.frame() < end) {
    doSomething();
    const std::array pauses{0, 0, 1, 1, 2, 5, 12, 30};
    game.step(pauses.at(dice.between(0, pauses.size() - 1)));
  }
}

void Monkey::doSomething() {
  const int finger = dice.between(0, fingers.size() - 1);
  const int roll = dice.between(1, 200);
  // Out of 200 rolls, 90 tap a control, 20 press or drag to one, 35 touch anywhere, 50 lift a
  // finger, 4 suspend and resume, and 1 hands over to the bot.
  if (roll <= 90) {
    // Lifting first makes the next touch a fresh press; a finger still down would drag instead.
    lift(finger);
    touch(finger, onSomething());
    game.step(dice.between(0, 2));
    lift(finger);
  } else if (roll <= 110) {
    touch(finger, onSomething());
  } else if (roll <= 145) {
    touch(finger, anywhere());
  } else if (roll <= 195) {
    lift(finger);
  } else if (roll <= 199) {
    game.engine.notify(engine::SystemEvent::Suspend);
    game.engine.notify(engine::SystemEvent::Resume);
  } else {
    playForAWhile(dice.between(60, 900));
  }
}

/// Puts the finger down there, or drags it there.
void Monkey::touch(int finger, Vec2 place) {
  std::optional<Vec2>& last = fingers.at(finger);
  game.engine.touches.queue({last ? TouchPhase::Moved : TouchPhase::Began, finger, place});
  last = place;
}

void Monkey::lift(int finger) {
  // The exchange forgets the place as it reads it, so lifting a finger that is not down queues
  // nothing.
  if (const auto last = std::exchange(fingers.at(finger), std::nullopt)) {
    game.engine.touches.queue({TouchPhase::Ended, finger, *last});
  }
}

/// Random touches alone would never see a frenzy or a level-up.
void Monkey::playForAWhile(int frames) {
  if (game.app.scene() == nullptr) return;
  // No finger of the monkey's may stay down among the bot's touches.
  for (std::size_t finger = 0; finger < fingers.size(); ++finger) lift(static_cast<int>(finger));
  Bot{game, game.app.scene()->field()}.play(frames);
}

bool Monkey::findsANewGame() {
  bool hasStarted = false;
  const auto watching = game.engine.trace.listen([&](const auto& id) { hasStarted |= id.phase == "startSpawn"; });
  playForAWhile(1);
  const std::int64_t end = game.engine.clock.frame() + framesOfPatience;
  // Time is checked between passes only, so a pass may overrun the five minutes. A first play gets
  // 300 frames of bot play as well, because buttons alone may not carry it on.
  while (!hasStarted && game.engine.clock.frame() < end) {
    pressOn();
    if (game.app.scene() != nullptr && game.app.scene()->scope.firstPlay) playForAWhile(10 * framesToLook);
    game.step(framesToLook);
  }
  return hasStarted;
}

void Monkey::pressOn() {
  std::vector<Thing> things = game.look();
  std::erase_if(things, [](const Thing& thing) { return std::ranges::count(waysOn, thing.name) == 0; });
  // A random pick keeps two buttons that lead to each other from trapping the search. With none in
  // sight, the caller's step just lets time pass.
  if (!things.empty()) game.tapAt(things.at(dice.between(0, static_cast<int>(things.size()) - 1)).bounds.centre());
}

Vec2 Monkey::anywhere() {
  return game.engine.screen.bounds().pointAt({dice.between(0, 100) / 100.0, dice.between(0, 100) / 100.0});
}

/// On one of the controls, with a liking for those in front.
Vec2 Monkey::onSomething() {
  std::vector<Thing> things = game.look();
  std::erase_if(things, [](const Thing& thing) { return !looksLikeAControl(thing); });
  if (things.empty()) return anywhere();
  const int last = static_cast<int>(things.size()) - 1;
  // Half the time the lower bound is 0 and all controls are equally likely. Otherwise it is random
  // too, which favours the end of the list: with ten controls and a bound of 6, only the last four
  // can be hit.
  return things.at(dice.between(dice.between(0, 1) * dice.between(0, last), last)).bounds.centre();
}

}  // namespace zumbalo::test
