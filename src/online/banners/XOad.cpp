/*
 * Keeps a hidden banner ready and lets ad events drive it. A failed ad slides it in; a later
 * banner request replays the intro in place, provided the failure flag is still set; a request to
 * hide ads takes it away. `show` restarts the intro and the falling pieces, and `hide` stops both
 * and clears the flag.
 */
#include "online/banners/XOad.h"

#include "shell/AdEvents.h"
#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::online {
namespace {

namespace ease = engine::ease;
using engine::Size;

constexpr double height = 50;

}  // namespace

// The members' order sets the layers: the pieces' group enters the window after the backdrop and
// before the pictures, so the pieces fall between them.
XOad::XOad(shell::Context& services, engine::Group& disp)
    : Base(services, disp),
      window(group, {context.globals.dW, height}),
      backdrop(window, window.size, {.stroke = engine::colors::black, .strokeWidth = 1}),
      stack(window, context.image("Images/ad-zindles.png", Size{236, 55}), {.x = -5}),
      kesto(window, context.image("Images/ad-kesto.png", Size{84, 88}), {.x = 35}),
      xotxt(window, context.image("Images/ad-xotext.png", Size{152, 45}), {.x = -80}),
      freetxt(window, context.image("Images/ad-freetxt.png", Size{93, 28}), {.x = 115}) {
  xInit = context.globals.sW;
  yInit = height / 2;
  group.onTouch(ui::pressHandler(isTouchEnabled, [this] {
    // The link is read at the moment of the tap, so the current configuration counts. Without a
    // link the tap does nothing.
    if (const auto& link = context.config().xoAd) context.openUrl(*link);
  }));

  listeners += context.app.on<shell::AdFail>([this] {
    hasAdFailed = true;
    animIn();
  });
  listeners += context.app.on<shell::ShowAd>([this](auto& request) {
    if (request.type != shell::AdType::Banner || !hasAdFailed) return;
    // This also clears `hasAdFailed`, so a further banner request is ignored until another ad
    // fails.
    hide();
    show();
  });
  listeners += context.app.on<shell::HideAds>([this] { hide(); });
}

void XOad::show(const engine::Pose& pose) {
  Base::show(pose);
  // Tweens left from an earlier intro would pull at the same pictures.
  intro.cancel();
  // With its middle at 55 and a height of 55, the picture's top is at 27.5, just below the
  // banner's lower edge at 25, so it rises from out of sight. The next one starts likewise, with
  // its top at 70 - 44 = 26.
  stack.y = 55;
  intro += context.clock.tween(stack).to({.y = 17}, 500ms, ease::outQuad);
  kesto.y = 70;
  intro += context.clock.tween(kesto).wait(350ms).to({.y = 12}, 700ms, ease::outBack);
  growIn(xotxt, 750ms);
  growIn(freetxt, 950ms);
  pieces.spawn();
}

void XOad::hide() {
  hasAdFailed = false;
  intro.cancel();
  pieces.hide();
  Base::hide();
}

void XOad::animIn(engine::Millis time) {
  show({.y = -yInit});
  trans = context.clock.tween(group).to({.y = yInit}, time, ease::outCubic);
}

// Nothing slides here: the banner stays in place for `time` and then vanishes.
void XOad::animOut(engine::Millis time) {
  trans = context.clock.after(time, [this] { hide(); });
}

// The text stays hidden during its delay, since even at the tiny scale it would be drawn. `text`
// is held by reference until the tween ends, so it has to be a member.
void XOad::growIn(engine::Image& text, engine::Millis delay) {
  text.isVisible = false;
  text.setScale(engine::tinyScale);
  intro += context.clock.tween(text)
               .wait(delay)
               .then([&text] { text.isVisible = true; })
               .to({.scl = 1}, 500ms, ease::outBack);
}

}  // namespace zumbalo::online
