/*
 * Each loss puts a pooled mark at the object's x, starting 20 below the bottom edge whatever the
 * object's height. A mark may have a colour timer running beside the motion of its base, so hide,
 * pause and resume are overridden to handle both.
 */
#include "gameplay/hud/MissX.h"

#include "gameplay/objects/BounceObject.h"
#include "shell/Tints.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t poolSize = 15;
constexpr double belowScreen = 20;
constexpr double rise = 35;

}  // namespace

MissX::MissX(HudLayer& hud) : marks(poolSize, hud) {
  listeners += hud.on<HudDead>([this](auto& event) { marks.show(event.target.group.x, /*isFlash=*/false); });
  listeners += hud.on<HudFrenzyOff>([this](auto& event) { marks.show(event.target.group.x, /*isFlash=*/true); });
}

MissX::Mark::Mark(HudLayer& hud)
    : RisingPopup(hud), txt(group, hud.context.sprites.frame("hud/txt-miss-x")), yInit(hud.bottom() + belowScreen) {}

void MissX::Mark::show(double x, bool isFlash) {
  // Marks are reused, so the tint left by an earlier flash must be cleared first.
  txt.tint = engine::colors::white;
  if (isFlash) colorTimer = shell::flashRainbowColor(clock, txt.tint);
  animIn({x, yInit}, rise);
}

void MissX::Mark::hide() {
  colorTimer.cancel();
  RisingPopup::hide();
}

void MissX::Mark::pause() {
  colorTimer.pause();
  RisingPopup::pause();
}

void MissX::Mark::resume() {
  colorTimer.resume();
  RisingPopup::resume();
}

}  // namespace zumbalo::gameplay
