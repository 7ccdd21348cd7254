/*
 * Counts a timed game down in frames: show() turns the seconds into totFrames, and countDown()
 * raises curFrame by one a frame until the two meet and GameOver goes out. Catches and misses act
 * on the same curFrame through gain(). In other modes show() is not called, so the bar stays
 * hidden and no countdown runs.
 */
#include "gameplay/hud/Timer.h"

#include <algorithm>

#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {
namespace {

constexpr engine::Size fullBar{200, 16};
constexpr double barLeft = -95;
constexpr double barCentre = barLeft + fullBar.width / 2;
/// Of the groove in the background's picture, which is stretched to hold the full bar.
constexpr double grooveWidth = 181;

}  // namespace

Timer::Timer(HudLayer& layer)
    : hud(layer),
      group(hud.group, {.y = hud.top() + HudLayer::yBorder, .isVisible = false}),
      bkgr(group, hud.context.sprites.frame("hud/timer-bkgr"), {.x = barCentre}),
      fillContainer(group, fullBar, {.x = barLeft, .anchor = engine::anchors::left}),
      fill(fillContainer, hud.context.sprites.frame("hud/timer-fill"), {.anchor = engine::anchors::left}),
      shine(group, hud.context.sprites.frame("hud/timer-shine"), {.x = 75, .y = -3}),
      clock(group, hud.context.sprites.frame("hud/icon-clock"), {.x = -105}),
      // Laying out every digit now keeps the face from preparing one in play.
      txtTimeRemain(group, hud.context.font("SnowDream", 14), "0123456789", {}, {.x = barCentre}) {
  // The groove, not the whole picture, has to come out 200 wide, so the picture is stretched by
  // 200 / 181, about 1.105.
  bkgr.xScale = fullBar.width / grooveWidth;
  fill.xScale = fullBar.width / fill.width();

  listeners += hud.on<HudStart>([this](auto& game) {
    if (game.mode == shell::GameMode::Timed) show(game.maxTime);
  });
  listeners += hud.on<HudDead>([this] { gain(-rules.decrea); });
  listeners += hud.on<DistributePoints>(
      [this](auto& goal) { gain(goal.target.kind == ObjectKind::ClockFruit ? rules.increaItem : rules.increa); });

  Scope& scope = hud.scope;
  listeners += scope.on<StartFruitFrenzy>([this] { isTimerStop = true; });
  listeners += scope.on<EndFruitFrenzy>([this] { isTimerStop = false; });
  listeners += scope.onAny<Reset, Exit>([this] { hide(); });
  listeners += scope.on<Pause>([this] { countDownEL.pause(); });
  listeners += scope.on<Resume>([this] { countDownEL.resume(); });
}

void Timer::show(double totSec) {
  group.isVisible = true;
  rules = hud.context.config().game.clock;
  totFrames = totSec * engine::stepsPerSecond;
  curFrame = 0;
  isTimerStop = false;
  showFramesLeft(totFrames);
  countDownEL = hud.context.clock.eachFrame([this] { countDown(); });
}

void Timer::hide() {
  group.isVisible = false;
  countDownEL.cancel();
}

void Timer::countDown() {
  if (curFrame < totFrames) {
    showFramesLeft(totFrames - curFrame);
    // A frenzy holds only the count. The bar is still redrawn, so that gains show at once.
    if (!isTimerStop) ++curFrame;
    return;
  }
  showFramesLeft(0);
  // Without this the next frame would send GameOver again.
  countDownEL.cancel();
  hud.scope.send(GameOver{});
}

// The floor of 0 keeps the bar from overfilling: with 30 frames used, a gain of 60 leaves 0, not
// -30. A loss may go past totFrames, which countDown() takes as time run out.
void Timer::gain(engine::Millis time) { curFrame = std::max(curFrame - engine::framesIn(time), 0.0); }

void Timer::showFramesLeft(double frames) {
  fill.isVisible = frames > 0;
  // With 900 of 3600 frames left the width is 50. The test also keeps a total of 0 from being
  // divided by.
  if (frames > 0) fillContainer.size.width = fullBar.width * frames / totFrames;
  txtTimeRemain.setNumber(static_cast<std::int64_t>(frames / engine::stepsPerSecond));
}

}  // namespace zumbalo::gameplay
