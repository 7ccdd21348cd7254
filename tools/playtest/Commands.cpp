/*
 * Looks up the first word of a line in a table and runs the matching function on a Call, which
 * carries the game, the unread arguments and the answer being built. A function reads its
 * arguments in order, acts on the game or its harness, and may add fields to the answer. Failures
 * travel as std::runtime_error up to runCommand, which turns them into an answer, so that a bad
 * command doesn't end the session.
 */
#include "playtest/Commands.h"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "playtest/Arguments.h"

namespace zumbalo::playtest {
namespace {

using test::Harness;

/// What a command works with. It fails by throwing std::runtime_error.
struct Call {
  HeadlessGame& game;
  Harness& harness;
  Arguments arguments;
  Json answer{{"ok", true}};
};

// Arguments are checked to the end before anything moves: "step 5 x" fails without running a
// frame.
void step(Call& call) {
  const int frames = call.arguments.count();
  call.arguments.end();
  call.harness.step(frames);
}

void until(Call& call) {
  const std::string_view name = call.arguments.word();
  const int mostFrames = call.arguments.count(Harness::longestWait);
  call.arguments.end();
  if (!call.harness.until(name, mostFrames)) {
    throw std::runtime_error{fmt::format("\"{}\" was not sent within {} frames", name, mostFrames)};
  }
}

// One body serves the three finger commands, with the gesture chosen at compile time. "down 100
// 200" is finger 0 at (100, 200), and "down 100 200 1" is finger 1.
template <void (Harness::*Gesture)(engine::Vec2, int)>
void finger(Call& call) {
  // The braces matter: they guarantee that x is read before y, which the arguments of an ordinary
  // function call would not.
  const engine::Vec2 position{call.arguments.number(), call.arguments.number()};
  const int id = call.arguments.count(0);
  call.arguments.end();
  (call.harness.*Gesture)(position, id);
}

void tap(Call& call) {
  // Takes the whole remainder, so a name may contain spaces.
  const std::string_view what = call.arguments.rest();
  if (!call.harness.tap(what)) throw std::runtime_error{fmt::format("nothing on the screen is \"{}\"", what)};
}

void autoplay(Call& call) {
  const int frames = call.arguments.count();
  call.arguments.end();
  call.game.autoplay(frames);
}

void suspend(Call& call) {
  call.arguments.end();
  call.harness.engine.notify(engine::SystemEvent::Suspend);
}

const char* keyFor(engine::Label::Kind kind) {
  switch (kind) {
    case engine::Label::Kind::Frame: return "frame";
    case engine::Label::Kind::Image: return "image";
    case engine::Label::Kind::Text: return "text";
    case engine::Label::Kind::Shape: return "shape";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // warn when a new kind is not handled.
  return "";
}

void look(Call& call) {
  call.arguments.end();
  // Rounds to four decimals to keep the answer short: 0.123456 becomes 1235 / 10000 = 0.1235.
  const auto tidy = [](double number) { return std::round(number * 1e4) / 1e4; };
  // ordered_json keeps its fields in a vector, so adding another field to the answer would
  // invalidate this reference.
  Json& things = call.answer["things"] = Json::array();
  for (const engine::Thing& thing : call.harness.look()) {
    things.push_back({{keyFor(thing.kind), thing.name},
                      {"x", tidy(thing.bounds.centre().x)},
                      {"y", tidy(thing.bounds.centre().y)},
                      {"w", tidy(thing.bounds.width())},
                      {"h", tidy(thing.bounds.height())},
                      {"alpha", tidy(thing.alpha)}});
  }
}

void shot(Call& call) {
  const std::string_view file = call.arguments.rest();
  call.game.screenshot().savePng(file);
}

struct Command {
  std::string_view name;
  void (*run)(Call&);
};

// A new command needs an entry here to be found. Names must be unique, as the search stops at the
// first match.
constexpr std::array commands{
    Command{"step", step},
    Command{"until", until},
    Command{"down", finger<&Harness::down>},
    Command{"move", finger<&Harness::move>},
    Command{"up", finger<&Harness::up>},
    Command{"tap", tap},
    Command{"autoplay", autoplay},
    Command{"suspend", suspend},
    Command{"look", look},
    Command{"shot", shot},
};

}  // namespace

Json runCommand(HeadlessGame& game, std::string_view line) {
  Call call{game, game.harness(), Arguments{line}};
  try {
    const std::string_view name = call.arguments.word();
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::runtime_error{fmt::format("there is no command \"{}\"", name)};
    command->run(call);
  } catch (const std::runtime_error& failure) {
    // Starts a fresh object, so fields added before the failure are dropped. Exceptions of other
    // types pass through to the caller.
    return {{"ok", false}, {"error", failure.what()}};
  }
  // A member is not moved implicitly on return, so without std::move the answer would be copied.
  return std::move(call.answer);
}

}  // namespace zumbalo::playtest
