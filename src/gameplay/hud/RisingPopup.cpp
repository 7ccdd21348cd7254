#include "gameplay/hud/RisingPopup.h"

namespace zumbalo::gameplay {
namespace {

constexpr auto riseTime = 350ms;
constexpr auto holdTime = 500ms;
constexpr auto fadeTime = 500ms;

}  // namespace

void RisingPopup::animIn(engine::Vec2 from, double rise) {
  group.showAt({.alpha = 0}, from);
  group.toFront();
  trans = clock.tween(group).to({.y = from.y - rise, .alpha = 1}, riseTime, engine::ease::outBack).then([this] {
    hold = clock.after(holdTime, [this] { animOut(); });
  });
}

void RisingPopup::animOut() {
  trans = clock.tween(group).to({.alpha = 0}, fadeTime).then([this] { hide(); });
}

void RisingPopup::hide() {
  group.isVisible = false;
  trans.cancel();
  hold.cancel();
  dispose();
}

}  // namespace zumbalo::gameplay
