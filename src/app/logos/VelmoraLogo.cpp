/*
 * Plays the maker's logo, keeps it over the game while that loads, and then closes an iris on it.
 * animBegin() fades the picture in, times the sounds and ends in LogoShown, after which an
 * indicator appears if the server has yet to answer. GameLoaded starts the way out: the indicator
 * goes, LogoHiding is sent, the mask shrinks, and LogoHidden follows once the picture is gone.
 * Until isActive is set, LogoShown and GameLoaded change nothing here.
 */
#include "app/logos/VelmoraLogo.h"

#include <array>

#include "app/logos/Cover.h"
#include "shell/AppEvents.h"

namespace zumbalo::app {
namespace {

namespace ease = engine::ease;
using shell::Sfx;

struct Cue {
  engine::Millis time;
  Sfx sound;
  double volume = 1;  ///< The last two bounces die away.
};

// The times all count from animBegin(), not from one cue to the next.
constexpr std::array cues{Cue{100ms, Sfx::Plop}, Cue{600ms, Sfx::Bounce}, Cue{700ms, Sfx::Jingle},
                          Cue{830ms, Sfx::Bounce, 0.75}, Cue{980ms, Sfx::Bounce, 0.5}};

constexpr double irisSide = 560;
constexpr double irisDiscShare = 0.98;  // Of its picture's width.
constexpr double openIris = 1.5;
constexpr auto fadeInTime = 150ms;
constexpr auto hideDelay = 50ms;
constexpr auto irisTime = 500ms;

constexpr double indicatorMargin = 20;
constexpr auto indicatorDelay = 50ms;
constexpr auto indicatorScaleTime = 100ms;
constexpr auto indicatorLeastTime = 1000ms;

constexpr double updateLift = 50;
constexpr auto updateLiftTime = 500ms;

}  // namespace

VelmoraLogo::Picture::Picture(shell::Context& context)
    : group(context.engine.stage, {.x = context.globals.sW, .y = context.globals.sH, .alpha = 0}),
      bkgr(group, coverImage(context, "logo-bkgr.png")),
      wordMark(context, mark),
      loadCircleText(context, group) {
  const double diagonal = engine::Vec2{context.globals.dW, context.globals.dH}.length();
  // The open disc is side * 0.98 * 1.5 across and has to reach the screen's corners. A diagonal of
  // 800 needs a side of about 544, so 560 stands; one of 1470 needs 1000.
  const double side = std::max(irisSide, diagonal / (openIris * irisDiscShare));  // For the very widest screens.
  group.mask = {
      .image = context.image(fmt::format("{}Images/mask-circle.png", shell::utilsAssets), engine::Size{side, side}),
      .scale = {openIris, openIris}};
  group.onTouch(engine::swallowTouch);
}

VelmoraLogo::VelmoraLogo(shell::Context& services) : context(services) {
  picture.emplace(context);

  engine::Dispatcher& app = context.app;
  // The partner's logo, if there is one, says when to start; it is asked at each event.
  listeners += app.on<shell::AppInit>([this] {
    if (!context.globals.hasPartnerLogo) animBegin();
  });
  listeners += app.on<shell::ShowVelmoraLogo>([this] {
    if (context.globals.hasPartnerLogo) animBegin();
  });
  listeners += app.on<shell::LogoShown>([this] { onLogoShown(); });
  listeners += app.on<shell::ServerResponse>([this] { isServerDone = isActive; });
  listeners += app.on<shell::GameLoaded>([this] { onGameLoaded(); });
  listeners += app.onAny<shell::EndUpdate, shell::AppUpdateRequired>([this] { dropIndicator(); });
  listeners += app.on<shell::AppUpdateRequired>([this] { makeRoomForUpdate(); });
}

void VelmoraLogo::animBegin() {
  // A second start would play the fade and the sounds again over the first.
  if (isActive) return;
  isActive = true;
  trans = context.clock.tween(picture->group).to({.alpha = 1}, fadeInTime).then([this] {
    picture->wordMark.animIn([this] { context.app.send(shell::LogoShown{}); });
  });
  for (const Cue& cue : cues) {
    // Holding the cue by reference is fine, as the array lives as long as the program.
    sounds += context.clock.after(cue.time, [this, &cue] {
      context.app.send(shell::PlaySound{cue.sound, cue.volume});
    });
  }
}

void VelmoraLogo::onLogoShown() {
  if (!isActive || isServerDone) return;
  picture->loadCircleText.animScaleIn({.from = {.y = context.globals.sH - indicatorMargin},
                                       .time = indicatorScaleTime,
                                       .delay = indicatorDelay,
                                       .ease = ease::outQuad});
  // The callback is empty because the task only serves as a mark: onGameLoaded() tests it to
  // decide whether the indicator is given more time.
  updateBuffer = context.clock.after(indicatorLeastTime, [] {});
}

void VelmoraLogo::onGameLoaded() {
  if (!isActive) return;
  // The game scene has just been built on the same stage, and would otherwise cover the logo.
  picture->group.toFront();
  // App hears LogoShown first and may build the scene and send GameLoaded from inside it, before
  // onLogoShown() has run. The test of updateBuffer therefore waits for this delay. With the mark
  // set, the way out begins 50 + 1000 ms after GameLoaded.
  hiding = context.clock.after(hideDelay, [this] {
    const engine::Millis wait = updateBuffer ? indicatorLeastTime : 0ms;
    hiding = context.clock.after(wait, [this] { dropIndicator([this] { animOut(); }); });
  });
}

void VelmoraLogo::dropIndicator(std::function<void()> onComplete) {
  // With an indicator up, onComplete runs when it has shrunk away, and otherwise at once, so the
  // caller goes on in both cases. The update events pass none, and calling an empty function would
  // throw.
  if (picture->loadCircleText.isActive) {
    picture->loadCircleText.animScaleOut(
        {.time = indicatorScaleTime, .ease = ease::inQuad, .onComplete = std::move(onComplete)});
  } else if (onComplete) {
    onComplete();
  }
}

/// The forced update's message stands where the letters do.
void VelmoraLogo::makeRoomForUpdate() {
  trans = context.clock.tween(picture->mark).to({.y = -updateLift}, updateLiftTime, ease::outQuad);
}

void VelmoraLogo::animOut() {
  // On a first launch this starts the tutorial's game, so it is sent before the iris closes and
  // not after.
  context.app.send(shell::LogoHiding{});
  trans = context.clock.tween(picture->group).to({.maskScale = engine::tinyScale}, irisTime, ease::inQuad).then([this] {
    // The subscriptions go before the picture, because handlers such as onGameLoaded() use it
    // without a test. LogoHidden comes last, so its listeners find the logo off the stage.
    listeners.clear();
    picture.reset();
    context.app.send(shell::LogoHidden{});
  });
}

}  // namespace zumbalo::app
