/*
 * Puts a scrolling landscape in the banner's place when a banner ad has failed. The failure starts
 * the slide in and is followed by an event that gives the banner's height and timing. While it
 * shows, a frame task moves the landscape, until hide() stops it.
 */
#include "online/banners/KwzBanner.h"

#include "shell/AdEvents.h"
#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::online {
namespace {

constexpr double height = 50;
constexpr auto slideTime = 250ms;

}  // namespace

KwzBanner::KwzBanner(shell::Context& services, engine::Group& disp, std::optional<std::string> url)
    : Base(services, disp), window(group, {KwzLandscape::width, height}, {.y = height / 2}) {
  xInit = context.globals.sW;
  yInit = context.globals.sH;
  group.onTouch(ui::pressHandler(isTouchEnabled, [this, url = std::move(url)] {
    if (url) context.openUrl(*url);
  }));
  failures = context.app.on<shell::AdFail>([this](auto& event) {
    // Once it is up, further failures must not start the slide again.
    if (event.type != shell::AdType::Banner || isActive) return;
    animIn();
    context.app.send(AnimBannerIn{.pos = "bottom", .height = height, .time = slideTime});
  });
}

void KwzBanner::show(const engine::Pose& pose) {
  Base::show(pose);
  landscape.show();
  scrolling = context.clock.eachFrame([this] {
    landscape.move();
    group.toFront();
  });
}

void KwzBanner::hide() {
  scrolling.cancel();
  landscape.hide();
  Base::hide();
}

void KwzBanner::animIn() {
  animSlideIn({.from = {.y = context.globals.dH}, .to = {.y = context.globals.dH - height}, .time = slideTime});
}

void KwzBanner::animOut(engine::Millis time) {
  // Nothing slides here: touches go off at once, and the banner disappears when the time is over.
  isTouchEnabled = false;
  trans = context.clock.after(time, [this] { hide(); });
}

}  // namespace zumbalo::online
