/*
 * Runs a banner's showing as one chain of tweens, with the fade-in as a separate task beside the
 * zoom.
 */
#include "gameplay/hud/Banner.h"

namespace zumbalo::gameplay {

Banner::Banner(shell::Context& context, engine::Group& disp) : group(disp, engine::hidden), clock(context.clock) {}

void Banner::hide() {
  trans.cancel();
  group.isVisible = false;
}

// The default style takes 350 + 700 + 500 = 1550 ms. The group is hidden before `onGone` runs, so
// the callback already finds the banner inactive.
void Banner::animIn(const BannerStyle& style, std::function<void()> onGone) {
  group.showAt({.y = style.y, .scl = style.zoom > 0ms ? engine::tinyScale : 1, .alpha = style.fadeIn > 0ms ? 0 : 1});
  fadeIn = clock.tween(group).to({.alpha = 1}, style.fadeIn);
  trans = clock.tween(group)
              .to({.scl = 1}, style.zoom, engine::ease::outBack)
              .wait(style.hold)
              .to({.alpha = 0}, style.fadeOut)
              .then([this] { group.isVisible = false; })
              .then(std::move(onGone));
}

}  // namespace zumbalo::gameplay
