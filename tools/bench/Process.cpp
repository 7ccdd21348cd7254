/*
 * Measures what needs a fresh process: the time from launch to the first picture, and the memory
 * that an hour of play takes. Each benchmark starts this same program again with a role as its
 * argument and reads the figures that the child prints. On the child's side actAsChild()
 * recognises the role, plays it and exits, so it has to be called before any benchmark runs.
 */
#include "bench/Process.h"

#include <fstream>
#include <iostream>

#include <benchmark/benchmark.h>

#include "app/SceneGame.h"
#include "bench/Subject.h"
#include "support/Bot.h"

namespace zumbalo::bench {
namespace {

constexpr std::string_view firstFrameRole = "--child-first-frame";
constexpr std::string_view hourRole = "--child-hour";
constexpr int framesInAMinute = 60 * engine::stepsPerSecond;
constexpr int framesPerPicture = 120;
constexpr int minutesToWarmUp = 10;

/// A line of /proc/self/status, in megabytes.
double memory(std::string_view field) {
  std::ifstream status{"/proc/self/status"};
  double kilobytes = 0;
  // The field is matched as a whole word, colon included, and the number after it is taken. A
  // field that is not there gives 0.
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

// On Linux the steady clock is common to all processes, so a parent can subtract its own reading
// from a child's.
std::int64_t steadyNanoseconds() {
  return std::chrono::nanoseconds{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

void drawFirstFrame() {
  Subject game{{}};
  game.harness.step();
  game.draw();
  std::cout << steadyNanoseconds() << '\n';
}

/// From the logos on: game after game by the bot, with the menus between them.
void playAnHour() {
  Subject game{{}};
  while (game.app.scene() == nullptr) {
    game.harness.step(framesPerPicture);
    game.draw();
  }
  test::Bot bot{game.harness, game.app.scene()->field()};
  for (const int minute : {minutesToWarmUp, 60}) {
    // The clock counts steps, so this is an hour of game time, however fast it runs. The second
    // round goes on from the first up to minute 60.
    while (game.harness.engine.clock.frame() < std::int64_t{minute} * framesInAMinute) {
      bot.play(framesPerPicture);
      game.draw();
      for (const char* onward :
           {"Not Now", "menus/btn-quit", "menus/btn-get", "menus/btn-play-etc", "menus/btn-play"}) {
        // One tap at most between stretches of play; if several buttons are showing, the earlier
        // in the list wins.
        if (game.harness.tap(onward)) break;
      }
    }
    std::cout << memory("VmRSS:") << ' ';
  }
  std::cout << memory("VmHWM:") << ' ' << game.app.context.data.user.gameplays.value() << '\n';
}

std::istringstream outputOfChild(std::string_view role) {
  // The link is resolved here, because in the shell that runs the command it would lead to the
  // shell.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  return std::istringstream{test::Scratch{}.run(fmt::format("exec '{}' {}", self, role)).out};
}

void launch_to_first_frame(benchmark::State& state) {
  for ([[maybe_unused]] auto each : state) {
    const std::int64_t launched = steadyNanoseconds();
    std::int64_t drawn = 0;
    if (!(outputOfChild(firstFrameRole) >> drawn)) state.SkipWithError("no frame was drawn");
    // The time ends at the reading that the child took after drawing, so its shutdown is not
    // counted.
    state.SetIterationTime(static_cast<double>(drawn - launched) / 1e9);
  }
}
BENCHMARK(launch_to_first_frame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->DisplayAggregatesOnly();

void hour_of_play(benchmark::State& state) {
  for ([[maybe_unused]] auto each : state) {
    std::istringstream figures = outputOfChild(hourRole);
    // The names follow the order in which playAnHour() prints its figures; the two must change
    // together.
    for (const char* name : {"MB_at_10_min", "MB_at_60_min", "MB_peak", "games"}) figures >> state.counters[name].value;
    if (!figures) state.SkipWithError("the hour was cut short");
  }
}
BENCHMARK(hour_of_play)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

void actAsChild(std::string_view argument) {
  if (argument != firstFrameRole && argument != hourRole) return;
  (argument == firstFrameRole ? drawFirstFrame : playAnHour)();
  // Exiting keeps the child from going on to the benchmarks, and flushes the figures it has
  // printed.
  std::exit(0);
}

}  // namespace zumbalo::bench
