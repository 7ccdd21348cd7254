#include "gameplay/hud/Banner.h"

#include "shell/Context.h"

namespace zumbalo::gameplay {

Banner::Banner(shell::Context& context, Scope& scope, engine::Group& disp, const BannerStyle& look)
    : group(disp, engine::hidden), clock(context.clock), style(look) {
  listeners += scope.onAny<Reset, Exit>([this] {
    trans.cancel();
    group.isVisible = false;
  });
}

void Banner::animIn(std::function<void()> onGone) {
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
