/*
 * Fades or pops a full-screen cover in and out, with one task, `trans`, for whichever transition
 * runs. A FadeIn event clears `ready`, fades the cover in and holds it. Then fadeOutIfReady() has
 * to be called twice, by the end of the hold and by the FadeOut event, in either order: the first
 * call only sets `ready`, the second starts the fade that ends in hide().
 */
#include "ui/widgets/LoadScreen.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

namespace ease = engine::ease;

constexpr auto holdTime = 500ms;
constexpr double swollenScale = 1.1;
constexpr double settleShare = 0.2;  // Of a pop's time, spent between full size and swollen.

}  // namespace

LoadScreen::LoadScreen(shell::Context& services)
    : context(services),
      group(context.engine.stage, engine::hidden),
      bkgr(group, context.globals.contentSize()),
      txt(group, context.font("akaDylanPlain", 24), "Loading", {.color = engine::colors::black}) {
  listeners += context.app.on<FadeIn>([this](auto& event) {
    ready = false;
    fadeIn(event.time);
  });
  listeners += context.app.on<FadeOut>([this](auto& event) { fadeOutIfReady(event.time); });
  listeners += context.app.on<Hide>([this] { hide(); });
}

void LoadScreen::show() {
  trans.cancel();
  group.showAt({}, {context.globals.sW, context.globals.sH});
  group.toFront();
}

void LoadScreen::hide() {
  trans.cancel();
  group.isVisible = false;
}

void LoadScreen::popOpen(engine::Millis time, std::function<void()> onComplete) {
  show();
  group.setScale(engine::tinyScale);
  // At the default 500 ms it swells to 1.1 for 400 ms and settles to 1 in the last 100 ms.
  trans = context.clock.tween(group)
              .to({.scl = swollenScale}, time * (1 - settleShare), ease::outQuad)
              .to({.scl = 1}, time * settleShare, ease::inQuad)
              .then(std::move(onComplete));
}

void LoadScreen::popClose(engine::Millis time, std::function<void()> onComplete) {
  trans = context.clock.tween(group)
              .to({.scl = swollenScale}, time * settleShare, ease::outQuad)
              .to({.scl = engine::tinyScale}, time * (1 - settleShare), ease::inQuad)
              .then([this, done = std::move(onComplete)] {
                hide();
                if (done) done();
              });
}

void LoadScreen::fadeIn(engine::Millis time) {
  show();
  group.alpha = 0;
  // By default the hold ends at 1000 ms. A FadeOut before that only marks `ready`, and the fade
  // then takes the default 300 ms, not the event's time.
  trans =
      context.clock.tween(group).to({.alpha = 1}, time).wait(holdTime).then([this] { fadeOutIfReady(FadeOut{}.time); });
}

void LoadScreen::fadeOut(engine::Millis time) {
  trans = context.clock.tween(group).to({.alpha = 0}, time).then([this] { hide(); });
}

void LoadScreen::fadeOutIfReady(engine::Millis time) {
  if (std::exchange(ready, true)) fadeOut(time);
}

}  // namespace zumbalo::ui
