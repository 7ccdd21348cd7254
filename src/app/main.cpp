/*
 * Reads the flags, builds the machine, engine and app on top of one another, and runs the game
 * loop until it returns.
 */
#include <iostream>

#include "app/App.h"
#include "app/Flags.h"
#include "platform/GameLoop.h"
#include "platform/Machine.h"
#include "platform/standins/Standins.h"

namespace zumbalo {
namespace {

// Each local is built from earlier ones, so the order matters: they are destroyed in reverse, the
// app first and the machine last.
void play(const app::Flags& flags) {
  platform::Machine machine{{.resources = flags.resources, .documents = flags.documents},
                            flags.width,
                            flags.height,
                            flags.isFullscreen ? platform::WindowMode::Fullscreen : platform::WindowMode::Windowed};
  engine::Engine engine{machine.ports(), machine.screen};
  platform::Standins standins{engine};
  app::App app{engine, standins.plugins(), flags.launch};
  platform::GameLoop{machine.window, engine}.run();
}

}  // namespace
}  // namespace zumbalo

int main(int argc, char** argv) {
  try {
    const zumbalo::app::Program program{.name = "zumbalo", .purpose = "Help a little ape bounce fruit into a crate."};
    // Without flags no game starts, and the exit code is still 0.
    if (const auto flags = zumbalo::app::parseFlags(program, argc, argv)) zumbalo::play(*flags);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zumbalo: " << error.what() << '\n';
    return 1;
  }
}
