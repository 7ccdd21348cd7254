/*
 * Each pass handles the waiting events, asks the pacer how many steps the time since the last look
 * is worth, then steps the engine and draws once. Touches are thus queued before the steps of the
 * same pass.
 */
#include "platform/GameLoop.h"

#include <thread>
#include <utility>

namespace zumbalo::platform {

using engine::SystemEvent;

void GameLoop::run() {
  const auto now = std::chrono::steady_clock::now;
  engine.notify(SystemEvent::Start);
  // One step in the past, so the first pass already has a step's worth of time to spend.
  auto lastLook = now() - engine::stepTime;
  while (!isOver) {
    SDL_Event event;
    if (isMinimised) {
      if (SDL_WaitEvent(&event) != 0) handle(event);
      // Moves the clock on, so that time spent minimised isn't made up for in steps afterwards.
      lastLook = now();
      continue;
    }
    while (SDL_PollEvent(&event) != 0) handle(event);

    const auto before = std::exchange(lastLook, now());
    const int steps = pacer.stepsFor(lastLook - before);
    if (steps == 0) {
      std::this_thread::sleep_for(pacer.untilNextStep());
      continue;
    }
    for (int i = 0; i < steps; ++i) engine.step();
    window.draw(engine);
    window.present();
  }
  engine.notify(SystemEvent::Exit);
}

void GameLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    isOver = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    handle(event.window);
  } else if (const std::optional<engine::Touch> touch = fingers.touchFrom(event, window.points())) {
    engine.touches.queue(*touch);
  }
}

void GameLoop::handle(const SDL_WindowEvent& event) {
  // Comparing before and after sends one event for each real change: losing the focus and then
  // being minimised suspends once.
  const bool wasActive = hasFocus && !isMinimised;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
    default: break;
  }
  const bool isActive = hasFocus && !isMinimised;
  if (isActive != wasActive) engine.notify(isActive ? SystemEvent::Resume : SystemEvent::Suspend);
}

}  // namespace zumbalo::platform
