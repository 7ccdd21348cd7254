/*
 * Drives one button through all menus by means of a mode. Scope events set the mode before the
 * button appears, and a press acts on the mode it finds. Several of the events that a press sends
 * come back to the listeners here, which then shrink the button.
 */
#include "menus/buttons/PlayButton.h"

#include "menus/Events.h"
#include "shell/AdEvents.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;
using shell::AdType;
using shell::ShowAd;

constexpr auto popLag = 200ms;
constexpr auto springTime = 150ms;
constexpr auto startDelay = 400ms;
constexpr auto resumeTime = 120ms;
constexpr auto leaveTime = 70ms;

}  // namespace

PlayButton::PlayButton(DashboardGroup& dashboard)
    : DashboardButton(dashboard, "menus/btn-play", {dashboard.byScreen(191, 240), 0}) {
  onPress([this] { press(); });
  listeners += scope.on<Init>([this](auto& event) {
    // Later Init events leave the mode as the menus have set it.
    if (event.first) setMode(mainMenuMode());
  });
  listeners += scope.on<TitleScreenTouch>([this](auto& event) { showMainMenu(event); });
  listeners += scope.on<BackToSocial>([this] {
    setMode(Mode::PlayEtc);
    show();
  });
  listeners += scope.on<Pause>([this](auto& event) {
    if (event.skipMenu) return;
    setMode(Mode::Resume);
    animPopIn({.delay = popLag});
  });
  listeners += scope.on<ShowGameOverMenu>([this] {
    setMode(Mode::Dashboard);
    animPopIn({.delay = popLag});
  });
  listeners += scope.on<Resume>([this](auto& event) { animOut({.time = event.time.value_or(usualTime)}); });
  listeners += scope.on<PlayButtonPressed>([this] { animOut(); });
}

// Mode and picture change together here. Only PlayEtc has a picture of its own.
void PlayButton::setMode(Mode next) {
  mode = next;
  btn.setImage(context.sprites.frame(mode == Mode::PlayEtc ? "menus/btn-play-etc" : "menus/btn-play"));
}

PlayButton::Mode PlayButton::mainMenuMode() const { return context.globals.socialMenu ? Mode::PlayEtc : Mode::Play; }

void PlayButton::showMainMenu(const TitleScreenTouch& event) {
  setMode(mainMenuMode());
  if (event.menu) {
    show();
  } else {
    // An event with neither time nor delay gives 500 ms of growth after 0 + 200 ms. A delay of 300
    // ms would make that 500 ms of waiting.
    animPopIn({.time = event.time.value_or(usualTime), .delay = event.delay.value_or(0ms) + popLag});
  }
}

void PlayButton::press() {
  // One press must not act twice. The PlayEtc case takes touches again through spring, as the
  // button stays in place there.
  isTouchEnabled = false;
  switch (mode) {
    case Mode::PlayEtc:
      // The button turns into the plain play button, so that the next press starts a game.
      setMode(Mode::Play);
      spring(springTime);
      scope.send(ShowItemsUpgradsMenu{});
      group.toFront();
      break;
    // The listener for this event shrinks the button in 250 ms, well within the 400 ms start
    // delay.
    case Mode::Play: scope.send(PlayButtonPressed{.time = shrinkTime, .delay = startDelay}); break;
    case Mode::Resume:
      context.app.send(ShowAd{.type = AdType::Banner});
      scope.send(Resume{resumeTime});
      break;
    case Mode::Dashboard:
      leaveGame(leaveTime);
      // The banner waits until the fullscreen ad is over, whether it succeeded or not. The
      // callback holds the app and not this button, so it doesn't depend on the button's lifetime.
      context.app.send(ShowAd{.type = AdType::Fullscreen, .onComplete = [&app = context.app](bool /*success*/) {
                                app.send(ShowAd{.type = AdType::Banner});
                              }});
      break;
  }
  context.play(shell::Sfx::Click);
}

}  // namespace zumbalo::menus
