#pragma once

#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/Touch.h"

namespace zumbalo::platform {

/// Reads touches out of SDL's events. The left mouse button is finger 0, and real fingers count from 1.
class Fingers {
public:
  explicit Fingers(engine::Size contentArea) : content(contentArea) {}

  /// `window` is in points, as the mouse is. A finger on the letterbox's bars lies outside the content area.
  std::optional<engine::Touch> touchFrom(const SDL_Event& event, engine::Size window);

private:
  std::optional<engine::Touch> fromMouse(engine::TouchPhase phase, Uint32 device, int x, int y);
  std::optional<engine::Touch> fromFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event,
                                          engine::Size window);

  engine::Size content;
  bool isButtonDown = false;
  /// SDL's device and finger for each of ours that is down. A lifted one leaves its place to the next.
  std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> places;
};

}  // namespace zumbalo::platform
