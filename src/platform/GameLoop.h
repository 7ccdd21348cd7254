#pragma once

#include "platform/Fingers.h"
#include "platform/StepPacer.h"
#include "platform/Window.h"

namespace zumbalo::platform {

/// Runs an engine in a window in real time.
///
/// Losing the focus suspends the game, which still runs and shows. A minimised window suspends it too, and sleeps.
class GameLoop {
public:
  GameLoop(Window& gameWindow, engine::Engine& gameEngine)
      : window(gameWindow), engine(gameEngine), fingers(engine.screen.content) {}

  /// From the start event to the exit event, which comes when the window is closed or the process is asked to end.
  void run();

private:
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);

  Window& window;
  engine::Engine& engine;
  Fingers fingers;
  StepPacer pacer;
  bool isOver = false;
  bool hasFocus = true;
  bool isMinimised = false;
};

}  // namespace zumbalo::platform
