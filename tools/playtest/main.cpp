/*
 * Reads commands line by line from the standard input until it ends, and prints an answer to each
 * through the transcript. Fixed seed and start time make the dice and clock of a run repeatable.
 * Errors outside a command's own go to the standard error with exit code 1, which keeps the
 * standard output pure JSON.
 */
#include <ctime>
#include <iostream>

#include <nlohmann/json.hpp>

#include "playtest/Arguments.h"
#include "playtest/Commands.h"

namespace zumbalo::playtest {
namespace {

constexpr std::int64_t endOfYear9999 = 253'402'300'799;

void run(int argc, const char* const* argv) {
  std::int64_t seed = 1;
  std::int64_t now = std::time(nullptr);
  const app::Program program{
      .name = "playtest",
      .purpose = "Runs Zumbalo without a window, by commands from the standard input, and prints what happens as JSON.",
      .ownFlags = {{"--seed", "Seeds the dice (default: 1)", seed, std::numeric_limits<std::int64_t>::max()},
                   {"--now", "The time at start-up, in seconds since the epoch (default: now)", now, endOfYear9999}}};
  const std::optional<app::Flags> flags = app::parseFlags(program, argc, argv);
  // No flags means no game to run, and the program still exits with 0.
  if (!flags) return;

  test::Fakes fakes;
  // Dice and clock are set before the game is built, because its constructor already starts the
  // app.
  fakes.random.dice = engine::SeededRandom{static_cast<std::uint64_t>(seed)};
  fakes.wallClock.start = now;
  Transcript transcript{std::cout};
  HeadlessGame game{*flags, fakes, transcript};
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer, so a caller must not wait for one.
    if (!Arguments{line}.isEmpty()) transcript.answer(runCommand(game, line));
  }
}

}  // namespace
}  // namespace zumbalo::playtest

int main(int argc, char** argv) {
  try {
    zumbalo::playtest::run(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
