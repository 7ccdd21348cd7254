/*
 * Spends one special, pauses the game and, after freezeTime, resumes it and sends the toss. If the
 * scope is paused when that time is up, isTossDue carries the toss over to the next Resume.
 */
#include "gameplay/hud/SpecialFreeze.h"

namespace zumbalo::gameplay {
namespace {

constexpr auto freezeTime = 500ms;

}  // namespace

SpecialFreeze::SpecialFreeze(HudLayer& layer) : hud(layer) {
  listeners += hud.scope.on<Resume>([this] {
    if (std::exchange(isTossDue, false)) toss();
  });
  listeners += hud.scope.onAny<Reset, Exit>([this] {
    freeze.cancel();
    isTossDue = false;
  });
}

void SpecialFreeze::begin() {
  if (hud.scope.specials < 1) return;
  --hud.scope.specials;
  hud.scope.send(Pause{.skipMenu = true, .special = true});
  hud.context.play(shell::Sfx::Powerup);
  freeze = hud.context.clock.after(freezeTime, [this] { thaw(); });
}

void SpecialFreeze::thaw() {
  isTossDue = hud.scope.isPaused;
  if (isTossDue) return;
  // isTossDue is false here, so the Resume listener does not toss a second time.
  hud.scope.send(Resume{});
  toss();
}

void SpecialFreeze::toss() {
  hud.scope.send(TossesAllUp{});
  hud.send(UseSpecial{});
}

}  // namespace zumbalo::gameplay
