#pragma once

#include "app/App.h"
#include "platform/Machine.h"
#include "platform/standins/Standins.h"
#include "support/Harness.h"
#include "support/Scratch.h"

namespace zumbalo::bench {

/// The game as a player has it, at 1136x640, but in a window that nobody sees, with no network and with fixed dice.
struct Subject {
  explicit Subject(const shell::Launch& launch);

  /// Draws a frame, and waits until the last pixel of it is there.
  void draw();

  test::Scratch documents;
  test::Fakes fakes;
  platform::Machine machine;
  test::Harness harness;
  platform::Standins standins{harness.engine};
  app::App app;
};

inline const shell::Launch straightIntoAGame{.loadScene = shell::LoadScene::Game};

}  // namespace zumbalo::bench
