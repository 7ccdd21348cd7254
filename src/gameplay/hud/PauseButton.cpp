/*
 * Fades the pause button in and out as the game starts, pauses and ends. isGameOn spans the time
 * from Start to GameOver, Reset or Exit, and decides whether StartSpawn or Resume may bring the
 * button in. isTouchEnabled is set only when a fade-in has finished.
 */
#include "gameplay/hud/PauseButton.h"

#include "ui/Press.h"

namespace zumbalo::gameplay {
namespace {

constexpr double margin = 3;
constexpr engine::Size touchSize{50, 50};
constexpr auto fadeTime = 150ms;

}  // namespace

PauseButton::PauseButton(HudLayer& hud)
    : clock(hud.context.clock),
      group(hud.group, {.x = hud.right() - margin,
                        .y = hud.bottom() - margin,
                        .anchor = engine::anchors::bottomRight,
                        .isVisible = false}),
      btn(group, hud.context.sprites.frame("hud/btn-pause")),
      touchArea(group, touchSize, {.fill = engine::colors::hitArea}) {
  Scope& scope = hud.scope;
  group.onTouch(ui::pressHandler(isTouchEnabled, [&scope] { scope.send(Pause{}); }));

  listeners += scope.on<Start>([this] { isGameOn = true; });
  listeners += scope.on<StartSpawn>([this](auto& event) {
    // Later StartSpawn events are ignored, so the button does not fade in again in mid-game.
    if (event.first && isGameOn) animIn();
  });
  listeners += scope.on<Pause>([this] { animOut(); });
  listeners += scope.on<Resume>([this] {
    // A Resume after the game has ended must not bring the button back.
    if (isGameOn) animIn();
  });
  listeners += scope.onAny<GameOver, Reset, Exit>([this] {
    isGameOn = false;
    animOut();
  });
}

void PauseButton::animIn() {
  isTouchEnabled = false;
  group.isVisible = true;
  group.alpha = 0;
  animTrans = clock.tween(group).to({.alpha = 1}, fadeTime).then([this] { isTouchEnabled = true; });
}

void PauseButton::animOut() {
  // Dropped before the fade and not after it, since the button stays visible for another 150 ms.
  isTouchEnabled = false;
  animTrans = clock.tween(group).to({.alpha = 0}, fadeTime).then([this] { group.isVisible = false; });
}

}  // namespace zumbalo::gameplay
