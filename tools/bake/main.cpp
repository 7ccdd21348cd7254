/*
 * Runs the bake from the command line and turns its outcome into a message and an exit code.
 */
#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "bake/Bake.h"

int main(int argc, char** argv) {
  using namespace zumbalo::bake;

  Options options{.version = ZUMBALO_VERSION};
  CLI::App flags("Turns the sources under assets/ into the game's resources.");
  flags.add_option("--assets", options.assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  flags.add_option("--out", options.out, "The resources folder")->required();
  flags.add_option("--only", options.only, "An atlas's load name, images, fonts, audio or data");
  // On a bad flag or a call for help, this macro returns from main itself, so nothing below runs.
  CLI11_PARSE(flags, argc, argv);

  try {
    // On Linux this path is the running program itself, whose bytes go into the options before the
    // bake starts.
    options.tool.add(readFile("/proc/self/exe"));
    const auto baked = bakeResources(options);
    if (!baked.empty()) fmt::print("bake: {} made in {}\n", baked.size(), options.out.string());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
