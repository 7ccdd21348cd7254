/*
 * Covers the game with a dark panel and a countdown on `ShowLoadSponsor`, and swaps the loading
 * text for the thanks on `DidShowInterstitial`. `countFrame` runs the time down, then replaces the
 * number with a door button. `isDoorOpen` turns true only when the door has finished opening, and
 * a press on it then fades the panel out.
 */
#include "online/sponsor/LoadSponsor.h"

#include "shell/AdEvents.h"
#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::online {
namespace {

// Seconds are counted in frames: at 30 frames a second, each one would last two.
constexpr int framesPerSecond = 60;
constexpr auto fadeOutTime = 350ms;

// Called in the base's initialiser, so that the sheet is loaded before any member is built, the
// images of `closeBtn` among them.
shell::Context& withSponsorAtlas(shell::Context& context) {
  context.sprites.loadSheet("sponsor");
  return context;
}

}  // namespace

LoadSponsor::LoadSponsor(shell::Context& services, engine::Group& disp)
    : Base(withSponsorAtlas(services), disp),
      backdrop(group, {context.globals.dW + 50, context.globals.dH + 50},
               {.fill = engine::colors::black.withAlpha(0.8)}),
      loadTxt(group, context.font(context.globals.fontChoiceBold, 22), context.config().ui.loadsponsor.loadText, {},
              {.y = -80}),
      tyTxt(group, context.font(context.globals.fontChoiceBold, 22), context.config().ui.loadsponsor.tyText,
            {.width = context.globals.dW - 80, .align = engine::Align::Centre}, {.y = -100}),
      timeTxt(group, context.font(context.globals.fontChoiceBold, 40), ""),
      closeBtn(context, group, "menu/icon-close", "menu/btn-door", context.config().ui.loadsponsor.closeFill) {
  backdrop.onTouch(engine::swallowTouch);
  closeBtn.group.onTouch(ui::pressHandler(isDoorOpen, [this] {
    isDoorOpen = false;
    animFadeOut({.time = fadeOutTime});
  }));

  listeners += context.app.on<shell::ShowLoadSponsor>([this](auto& event) {
    animFadeIn({.from = {.x = context.globals.sW, .y = context.globals.sH}});
    group.toFront();
    showThanks(false);
    startTimer(event.timeout);
  });
  listeners += context.app.on<shell::DidShowInterstitial>([this] { showThanks(true); });
}

void LoadSponsor::hide() {
  // Stopped first, or a running countdown would go on to open the door of a hidden panel.
  countdown.cancel();
  closeBtn.hide();
  Base::hide();
}

void LoadSponsor::startTimer(engine::Millis timeout) {
  closeBtn.hide();
  isDoorOpen = false;
  left = timeout;
  frames = 0;
  timeTxt.isVisible = true;
  showTime();
  countdown = context.clock.eachFrame([this] { countFrame(); });
}

void LoadSponsor::countFrame() {
  // From 3000 ms the text reads 3s, then 2s after 60 frames and 1s after 120. At frame 180 `left`
  // reaches 0 and the text stays; the next frame hides it and opens the door.
  if (left <= 0ms) {
    countdown.cancel();
    timeTxt.isVisible = false;
    closeBtn.animDoorOpen(0, [this] { isDoorOpen = true; });
  } else if (++frames % framesPerSecond == 0) {
    left -= 1s;
    if (left > 0ms) showTime();
  }
}

// The g format drops trailing zeros: 3000 ms gives "3s" and 2500 ms gives "2.5s".
void LoadSponsor::showTime() { timeTxt.setText(fmt::format("{:g}s", left / 1s)); }

void LoadSponsor::showThanks(bool isShown) {
  tyTxt.isVisible = isShown;
  loadTxt.isVisible = !isShown;
}

}  // namespace zumbalo::online
