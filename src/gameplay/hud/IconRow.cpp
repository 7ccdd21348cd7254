/*
 * Shows a count with icons borrowed from a pool. activeArr holds the icons that count, while one
 * that is fading out belongs only to the pool's icons in use until its tween ends. Pausing and
 * clearing go through the pool, and so reach both sorts.
 */
#include "gameplay/hud/IconRow.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t poolSize = 20;
constexpr double spacing = 20;
constexpr auto fadeTime = 500ms;

}  // namespace

IconRow::IconRow(HudLayer& layer, std::string_view frameName, double depth)
    : hud(layer),
      offset(hud.context.app, group, hud.top() + depth),
      picture(hud.context.sprites.frame(frameName)),
      icons(poolSize, group, picture) {
  activeArr.reserve(poolSize);
  listeners += hud.scope.onAny<Init, Reset, Exit>([this] { clear(); });
  listeners += hud.scope.on<Pause>([this] { icons.forEachInUse([](Icon& icon) { icon.trans.pause(); }); });
  listeners += hud.scope.on<Resume>([this] { icons.forEachInUse([](Icon& icon) { icon.trans.resume(); }); });
}

void IconRow::add(int count) {
  for (int i = 0; i < count; ++i) {
    Icon& icon = *activeArr.emplace_back(&icons.get());
    // size() already includes the new icon, so the first lies 20 from the right edge and the third
    // 60.
    icon.image.showAt({.x = hud.right() - spacing * static_cast<double>(size())});
    icon.image.toFront();
  }
}

void IconRow::removeLast() {
  if (activeArr.empty()) return;
  Icon& icon = *activeArr.back();
  activeArr.pop_back();
  // The icon stays in use while it fades, so an add() meanwhile draws a different one for the same
  // place.
  icon.trans = hud.context.clock.tween(icon.image).to({.alpha = 0}, fadeTime).then([&icon] { icon.hide(); });
}

void IconRow::clear() {
  activeArr.clear();
  icons.forEachInUse(&Icon::hide);
}

void IconRow::Icon::hide() {
  image.isVisible = false;
  trans.cancel();
  dispose();
}

}  // namespace zumbalo::gameplay
