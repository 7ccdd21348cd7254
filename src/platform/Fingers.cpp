/*
 * Turns SDL's mouse and finger events into touches in the content's coordinates. touchFrom picks a
 * reader by the type of event; the reader gives a position in window points, or nothing, and
 * touchFrom then maps it through the letterbox. The button state and the table of places carry
 * over from one event to the next, so events must be passed in the order they happened.
 */
#include "platform/Fingers.h"

#include <algorithm>

#include "engine/Screen.h"

namespace zumbalo::platform {

using engine::Touch;
using engine::TouchPhase;

std::optional<Touch> Fingers::touchFrom(const SDL_Event& event, engine::Size window) {
  std::optional<Touch> touch;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      touch = fromMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.which,
                        event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      touch = fromMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
      break;
    case SDL_FINGERDOWN: touch = fromFinger(TouchPhase::Began, event.tfinger, window); break;
    case SDL_FINGERMOTION: touch = fromFinger(TouchPhase::Moved, event.tfinger, window); break;
    case SDL_FINGERUP: touch = fromFinger(TouchPhase::Ended, event.tfinger, window); break;
    default: break;
  }
  if (touch) {
    const engine::Bounds area = engine::letterbox(content, window);
    // With content 320 wide shown in an area 640 wide the factor is 0.5, so a finger 100 points
    // right of the area's left edge lands at 50.
    touch->position = (touch->position - engine::Vec2{area.left, area.top}) * (content.width / area.width());
  }
  return touch;
}

std::optional<Touch> Fingers::fromMouse(TouchPhase phase, Uint32 device, int x, int y) {
  // SDL also makes mouse events out of touches; they are dropped so that a finger doesn't count
  // twice. Moves and releases count only after a press.
  if (device == SDL_TOUCH_MOUSEID || (phase != TouchPhase::Began && !isButtonDown)) return std::nullopt;
  isButtonDown = phase != TouchPhase::Ended;
  return Touch{.phase = phase, .position = {static_cast<double>(x), static_cast<double>(y)}};
}

std::optional<Touch> Fingers::fromFinger(TouchPhase phase, const SDL_TouchFingerEvent& event, engine::Size window) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  const std::optional key{std::pair{event.touchId, event.fingerId}};
  auto place = std::ranges::find(places, key);
  if (place == places.end()) {
    if (phase != TouchPhase::Began) return std::nullopt;
    // An emptied place is taken before the table grows: with fingers 1 and 2 down and 1 lifted,
    // the next is 1 again.
    place = std::ranges::find_if(places, [](const auto& each) { return !each; });
    if (place == places.end()) place = places.emplace(place);
  }
  *place = phase == TouchPhase::Ended ? std::nullopt : key;
  // Emptying a place doesn't move it, so a finger's last touch has the same id as its first.
  return Touch{.phase = phase,
               .id = 1 + static_cast<int>(place - places.begin()),
               .position = {event.x * window.width, event.y * window.height}};
}

}  // namespace zumbalo::platform
