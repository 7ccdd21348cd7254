// What a frame and the building of the scene cost.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Subject.h"
#include "engine/DrawList.h"
#include "shell/AppEvents.h"
#include "support/Allocations.h"
#include "support/Frenzy.h"

namespace zumbalo::bench {
namespace {

constexpr int repetitions = 9;

/// The number of things on the screen, averaged over one whole frenzy.
double thingsIn(test::Frenzy& frenzy, test::Harness& harness) {
  double things = 0;
  int frames = 0;
  for (frenzy.renew(); !frenzy.isSpent(); ++frames) {
    frenzy.steer();
    harness.step();
    things += static_cast<double>(harness.look().size());
  }
  return things / frames;
}

/// One step, and building its draw list.
void frenzy_frame(benchmark::State& state) {
  Subject game{straightIntoAGame};
  test::Frenzy frenzy{game.harness, game.app};
  state.counters["things"] = thingsIn(frenzy, game.harness);

  engine::DrawList list;
  std::int64_t allocations = 0;
  std::vector<double> times;
  times.reserve(state.max_iterations);
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    if (frenzy.isSpent()) frenzy.renew();
    frenzy.steer();
    state.ResumeTiming();

    const std::int64_t before = test::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    game.harness.step();
    game.harness.engine.draw(list, game.machine.screen.scale);
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    allocations += test::allocationCount() - before;
    times.push_back(time.count());
  }
  std::ranges::sort(times);
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(frenzy_frame)->Unit(benchmark::kMicrosecond);

/// The same frames, drawn by whichever GL the machine has.
void frenzy_drawn(benchmark::State& state) {
  Subject game{straightIntoAGame};
  test::Frenzy frenzy{game.harness, game.app};
  frenzy.renew();
  game.draw();  // Compiles the shaders.
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    if (frenzy.isSpent()) frenzy.renew();
    frenzy.steer();
    game.harness.step();
    state.ResumeTiming();
    game.draw();
  }
}
BENCHMARK(frenzy_drawn)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the gate's opening to "onGameLoaded", on a launch that is not the first.
void scene_build(benchmark::State& state) {
  std::optional<Subject> game;
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    game.emplace(shell::Launch{}).app.context.globals.firstPlay = false;
    game->harness.step();  // The sync fails, so the logo is all that the gate still waits for.
    state.ResumeTiming();
    game->app.context.app.send(shell::LogoShown{});
    if (game->app.scene() == nullptr) state.SkipWithError("the gate did not open");
  }
}
BENCHMARK(scene_build)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions)->DisplayAggregatesOnly();

}  // namespace
}  // namespace zumbalo::bench
