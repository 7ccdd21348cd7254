#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/Process.h"

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // Sounds are loaded and mixed, but not heard.
  if (argc == 2) zumbalo::bench::actAsChild(argv[1]);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
