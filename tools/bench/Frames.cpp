// What a frame and the building of the scene cost.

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
double thingsIn(test::Frenzy& frenzy, const test::Harness& harness) {
  double things = 0;
  int frames = 0;
  for (frenzy.renew(); !frenzy.isSpent(); ++frames) {
    frenzy.step();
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
  for ([[maybe_unused]] auto each : state) {
    if (frenzy.isSpent()) {
      state.PauseTiming();
      frenzy.renew();
      state.ResumeTiming();
    }
    const std::int64_t before = test::allocationCount();
    frenzy.step();
    game.harness.engine.draw(list, game.machine.screen.scale);
    allocations += test::allocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(frenzy_frame)->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)->DisplayAggregatesOnly();

/// The same frames, drawn by whichever GL the machine has.
void frenzy_drawn(benchmark::State& state) {
  Subject game{straightIntoAGame};
  test::Frenzy frenzy{game.harness, game.app};
  frenzy.renew();
  game.draw();  // Compiles the shaders.
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    if (frenzy.isSpent()) frenzy.renew();
    frenzy.step();
    state.ResumeTiming();
    game.draw();
  }
}
BENCHMARK(frenzy_drawn)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->DisplayAggregatesOnly();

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
