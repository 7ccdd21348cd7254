/*
 * Each text here subscribes to scope events in its constructor and plays animIn with one of the
 * styles below. READY's callback sends StartSpawn, and GO listens for that event, so an ordinary
 * game opens as a chain: Start, READY, StartSpawn, GO. The frenzy text also keeps flags between
 * events to decide whether it may show.
 */
#include "gameplay/hud/Banners.h"

namespace zumbalo::gameplay {
namespace {

constexpr BannerStyle readyStyle{.zoom = 500ms, .fadeIn = 0ms, .hold = 750ms, .fadeOut = 0ms};
constexpr BannerStyle goStyle{.zoom = 0ms, .fadeIn = 0ms, .hold = 750ms};
// The hold is taken from goStyle, so changing it there changes both ways of showing GO.
constexpr BannerStyle zoomingGoStyle{.zoom = 500ms, .fadeIn = 500ms, .hold = goStyle.hold};
constexpr BannerStyle frenzyStyle{};
constexpr BannerStyle goldenStyle{.y = -100};
constexpr BannerStyle bonusStyle{.hold = 3500ms};
constexpr BannerStyle levelUpStyle{.y = 0, .hold = 300ms};

}  // namespace

ReadyText::ReadyText(HudLayer& hud)
    : Banner(hud.context, hud.group), readyTxt(group, hud.context.sprites.frame("hud/ready")) {
  Scope& scope = hud.scope;
  listeners += scope.on<Start>([this, &scope] {
    // On a first play nothing is shown, and no StartSpawn is sent from here.
    if (!scope.firstPlay) animIn(readyStyle, [&scope] { scope.send(StartSpawn{}); });
  });
  listeners += scope.onAny<Reset, Exit>([this] { hide(); });
  listeners += scope.on<Pause>([this] { trans.pause(); });
  listeners += scope.on<Resume>([this] { trans.resume(); });
}

GoText::GoText(HudLayer& hud) : Banner(hud.context, hud.group), goTxt(group, hud.context.sprites.frame("hud/go")) {
  listeners += hud.scope.on<StartSpawn>([this, &hud](auto& event) {
    // The qualifier is needed: GoText::animIn() takes no argument and hides the base's version
    // that takes a style.
    if (event.first && !hud.scope.firstPlay) Banner::animIn(goStyle);
  });
}

void GoText::animIn() { Banner::animIn(zoomingGoStyle); }

FruitFrenzyText::FruitFrenzyText(HudLayer& hud)
    : Banner(hud.context, hud.group), txt(group, hud.context.sprites.frame("hud/txt-fruitfrenzy")) {
  // Clearing both flags here lets a new game announce its frenzy even if the last one ended
  // without EndFruitFrenzy.
  listeners += hud.scope.on<Start>([this] { isGameOver = isActiving = false; });
  listeners += hud.scope.on<GameOver>([this] { isGameOver = true; });
  listeners += hud.scope.on<EndFruitFrenzy>([this] { isActiving = false; });
  listeners += hud.scope.on<StartFruitFrenzy>([this] {
    // A second StartFruitFrenzy in the same frenzy stops here, because isActiving stays set until
    // EndFruitFrenzy or the next Start.
    if (isActive() || isGameOver || isActiving) return;
    isActiving = true;
    animIn(frenzyStyle);
  });
}

GoldenFruitText::GoldenFruitText(HudLayer& hud)
    : Banner(hud.context, hud.group), txt(group, hud.context.sprites.frame("hud/txt-goldenfruit")) {
  listeners += hud.scope.on<GoldenStream>([this] { animIn(goldenStyle); });
}

// The two pictures are stacked about the group's origin, one 20 above it and the other 20 below at
// 0.7 of its size.
FruitsBonusText::FruitsBonusText(shell::Context& context, engine::Group& playLayer, Scope& scope)
    : Banner(context, playLayer),
      txt(group, context.sprites.frame("text/bonus-fruit"), {.y = -20}),
      subtxt(group, context.sprites.frame("text/tap-to-shake"), {.y = 20, .scl = 0.7}) {
  listeners += scope.on<StartFruitBonus>([this] { animIn(bonusStyle); });
}

LevelUpText::LevelUpText(HudLayer& hud)
    : Banner(hud.context, hud.group),
      txt(group, hud.context.font("VAGRoundedBold", 40), "LEVEL UP", {.color = engine::colors::black},
          {.anchor = engine::anchors::top}) {
  listeners += hud.scope.on<Trigger>([this] { animIn(levelUpStyle); });
}

}  // namespace zumbalo::gameplay
