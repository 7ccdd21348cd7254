#pragma once

#include "engine/Dialogs.h"
#include "engine/Images.h"
#include "engine/Screen.h"
#include "engine/TouchRouter.h"
#include "engine/events/Dispatcher.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Group.h"
#include "engine/time/Clock.h"

namespace zumbalo::engine {

enum class SystemEvent { Start, Suspend, Resume, Exit };

/// One running world: its clock, its scene and its way to the outside. It outlives all that is built on it.
class Engine {
public:
  Engine(Ports outside, const Screen& display);

  /// Advances by 1/60 s: touches, answers from outside, timers and tweens, frame callbacks, sprite animation.
  void step();
  /// Fills the list with the whole screen. It changes nothing.
  void draw(DrawList& list, double pixelsPerUnit) const;
  /// Tells the game what the system is doing with it. A suspend also lifts every finger.
  void notify(SystemEvent event);

  const Ports ports;
  const Screen screen;
  Clock clock;
  EventTrace trace;
  Signal<SystemEvent> systemEvents;
  Group root;         ///< The stage and, above it, the dialogs.
  Group stage{root};  ///< The game's part of the screen. Its origin is the top left corner.
  TouchRouter touches{root};
  Images images;
  Dialogs dialogs;
};

}  // namespace zumbalo::engine
