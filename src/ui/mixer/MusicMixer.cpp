/*
 * Lets a corner button and a song bar take turns on the screen by chaining their slides: each way
 * in first sends the other part out, and starts its own slide from that one's completion callback.
 * A part that is already where it should be completes at once, so the chain goes on without a
 * wait. A single idle timer, started anew by touches on the bar's buttons, brings the corner
 * button back. Play and pause go out as app events, and the play button's picture follows those
 * events, not the touch.
 */
#include "ui/mixer/MusicMixer.h"

#include "ui/Press.h"

namespace zumbalo::ui {
namespace {

namespace ease = engine::ease;

constexpr auto idleTime = 5000ms;
constexpr int buyChoice = 2;

void complete(const MixerSlide& slide) {
  if (slide.onComplete) slide.onComplete(slide.time);
}

// The callback holds a copy of the slide, since the caller's is often a temporary, as with the
// default `{}`, that is gone before the slide ends.
shell::Animation animationOf(const MixerSlide& slide, const engine::Pose& target, engine::Easing usualEase) {
  return {.to = target,
          .time = slide.time,
          .delay = slide.delay,
          .ease = slide.ease != nullptr ? slide.ease : usualEase,
          .onComplete = [slide] { complete(slide); }};
}

}  // namespace

MusicMixer::MusicMixer(shell::Context& services, engine::Group& disp, MixerStyle style)
    : Base(services, disp),
      skin(context, style),
      musicBtn(context, group, scopeEvents, skin),
      musicBar(context, group, skin) {
  // This takes the place of the handler set by the button's own constructor, so here a touch opens
  // the bar and sends no `Pressed`.
  musicBtn.group.onTouch(pressHandler(isTouchEnabled, [this] { animBarIn(); }));
  musicBar.btnG.onTouch(pressHandler(isTouchEnabled, [this] { togglePlay(); }));
  musicBar.priceG.onTouch(pressHandler(isTouchEnabled, [this] { offerSong(); }));

  listeners += scopeEvents.onAny<PlayBtn, BuyBtn>([this] { autoScrollOut(); });
  listeners += context.app.on<shell::PauseMusic>([this] { musicBar.btnPlay.setSequence("play"); });
  listeners += context.app.on<shell::ResumeMusic>([this] { musicBar.btnPlay.setSequence("pause"); });
}

void MusicMixer::hide() {
  // A timer left running would slide the button in after the mixer was hidden.
  timer.cancel();
  Base::hide();
}

void MusicMixer::animBtnIn(const MixerSlide& slide) {
  if (musicBtn.isActive) return complete(slide);
  // The bar gets only the time; the delay, the easing and the caller's callback are kept for the
  // button. With the default 250 ms for each part the whole change takes about 500 ms.
  animBarOut({.time = slide.time, .onComplete = [this, slide](auto) {
                musicBtn.animSlideIn(animationOf(slide, musicBtn.shownPlace(), ease::outBack));
              }});
}

void MusicMixer::animBarIn(const MixerSlide& slide) {
  if (musicBar.isActive) return complete(slide);
  animBtnOut({.time = slide.time, .onComplete = [this, slide](auto) {
                musicBar.animSlideIn(animationOf(slide, musicBar.shownPlace(), ease::outQuad));
                // The wait starts along with the slide, not after it: of the 5000 ms, a slide of
                // 250 ms leaves the bar 4750 ms at its place.
                if (!slide.noScrollOut) autoScrollOut();
              }});
}

void MusicMixer::animBtnOut(const MixerSlide& slide) {
  if (!musicBtn.isActive) return complete(slide);
  musicBtn.animSlideOut(animationOf(slide, musicBtn.hiddenPlace(), ease::inBack));
}

void MusicMixer::animBarOut(const MixerSlide& slide) {
  if (!musicBar.isActive) return complete(slide);
  shell::Animation animation = animationOf(slide, musicBar.hiddenPlace(), ease::inQuad);
  animation.ease = ease::inQuad;
  musicBar.animSlideOut(std::move(animation));
}

void MusicMixer::animAllOut(const MixerSlide& slide) {
  // Otherwise the wait would run out later and bring the button back.
  timer.cancel();
  if (musicBtn.isActive) {
    animBtnOut(slide);
  } else {
    animBarOut(slide);
  }
}

void MusicMixer::autoScrollOut() {
  timer = context.clock.after(idleTime, [this] { animBtnIn(); });
}

void MusicMixer::togglePlay() {
  autoScrollOut();
  if (musicBar.btnPlay.sequence() == "play") {
    context.app.send(shell::ResumeMusic{});
  } else {
    context.app.send(shell::PauseMusic{});
  }
}

void MusicMixer::offerSong() {
  autoScrollOut();
  const shell::MusicMixerConfig& offer = context.config().musicmixer;
  listeners += context.engine.dialogs.showAlert({offer.alert, offer.msg, offer.buttons}, [this, &offer](int choice) {
    // Any other choice, or a configuration without a link, leaves the player in the game.
    if (choice == buyChoice && offer.url) context.openUrl(*offer.url);
  });
}

}  // namespace zumbalo::ui
