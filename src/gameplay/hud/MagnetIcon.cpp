#include "gameplay/hud/MagnetIcon.h"

namespace zumbalo::gameplay {
namespace {

constexpr engine::Vec2 fromTopRight{20, 80};
/// The picture is the flying magnet's, which at full size would reach over the edge and into the row of lives.
constexpr double iconScale = 0.65;
constexpr auto fadeTime = 150ms;
constexpr auto blinkTime = 500ms;

}  // namespace

template <engine::Event... Es>
void MagnetIcon::onGameEvent(Scope& scope, void (MagnetIcon::*react)()) {
  listeners += scope.onAny<Es...>([this, react](auto& event) {
    log("MagnetIcon : onGameEvent >> {}", event.id.phase);
    (this->*react)();
  });
}

MagnetIcon::MagnetIcon(HudLayer& hud)
    : clock(hud.context.clock),
      log(hud.context.log),
      magnet(hud.group, hud.context.sprites.frame("fruit/item-magnet"),
             {.x = hud.right() - fromTopRight.x, .scl = iconScale, .isVisible = false}),
      offset(hud.context.app, magnet, hud.top() + fromTopRight.y) {
  Scope& scope = hud.scope;
  onGameEvent<ActiveMagnet>(scope, &MagnetIcon::animIn);
  onGameEvent<MagnetOutOfTimeSoon>(scope, &MagnetIcon::blink);
  // A magnet may still land after `GameOver`, and then lasts until the menu comes.
  onGameEvent<DeactiveMagnet, GameOver, ShowGameOverMenu, Reset, Exit>(scope, &MagnetIcon::animOut);
  listeners += scope.on<Pause>([this] { animTrans.pause(); });
  listeners += scope.on<Resume>([this] { animTrans.resume(); });
}

void MagnetIcon::animIn() {
  isActive = true;
  magnet.isVisible = true;
  magnet.alpha = 0;
  animTrans = clock.tween(magnet).to({.alpha = 1}, fadeTime);
}

void MagnetIcon::blink() {
  if (!isActive) return;
  log("MagnetIcon:blink");
  animTrans = clock.tween(magnet).to({.alpha = 0}, blinkTime / 2).to({.alpha = 1}, blinkTime / 2).repeat();
}

void MagnetIcon::animOut() {
  if (!std::exchange(isActive, false)) return;
  animTrans = clock.tween(magnet).to({.alpha = 0}, fadeTime).then([this] { magnet.isVisible = false; });
}

}  // namespace zumbalo::gameplay
