/*
 * Drives one step of the world in a fixed order, draws the scene into a list and passes system
 * events on.
 */
#include "engine/Engine.h"

#include "engine/DrawList.h"

namespace zumbalo::engine {

Engine::Engine(Ports outside, const Screen& display)
    : ports(std::move(outside)),
      screen(display),
      images(ports.files, ports.textures, screen.imageScale),
      dialogs(root, screen.content, clock, ports.fonts) {}

void Engine::step() {
  // Input and answers come before the clock, so timers in this step already see their effects.
  touches.deliver();
  ports.http.poll();
  clock.step();
}

void Engine::draw(DrawList& list, double pixelsPerUnit) const {
  list.begin(screen.content, pixelsPerUnit);
  root.draw(list, {}, 1);
}

void Engine::notify(SystemEvent event) {
  // Fingers are lifted before the listeners hear of the suspend.
  if (event == SystemEvent::Suspend) touches.cancelAll();
  systemEvents.emit(event);
}

}  // namespace zumbalo::engine
