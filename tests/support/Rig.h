#pragma once

#include "shell/Context.h"
#include "support/Harness.h"

namespace zumbalo::test {

/// A base class, so that the machine is made before the harness that runs on it.
struct RigMachine {
  std::unique_ptr<Fakes> own;
  Fakes& fakes = *own;
};

/// The shell on a machine in memory, with the game's atlases loaded: what a test of one widget or rule builds on.
/// A test that must prepare files first does so on a `Fakes` of its own and hands that in.
class Rig : public RigMachine, public Harness {
public:
  explicit Rig(const engine::Screen& screen = wideScreen, const shell::Launch& launch = {})
      : Rig(RigMachine{std::make_unique<Fakes>()}, screen, launch) {}
  explicit Rig(Fakes& machine, const engine::Screen& screen = wideScreen, const shell::Launch& launch = {})
      : Rig(RigMachine{nullptr, machine}, screen, launch) {}

  shell::Context context;
  /// A group with its origin at the centre of the screen, like the scene's.
  engine::Group centre{engine.stage, {.x = context.globals.sW, .y = context.globals.sH}};

private:
  Rig(RigMachine machine, const engine::Screen& screen, const shell::Launch& launch)
      : RigMachine(std::move(machine)), Harness(fakes, screen), context(engine, launch) {
    context.globals.firstPlay = launch.firstPlay;
    context.sprites.loadSheet("game");
    context.sprites.loadSheet("anim");
  }
};

}  // namespace zumbalo::test
