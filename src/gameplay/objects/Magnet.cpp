/*
 * Draws rings toward the player while the timer started by ActiveMagnet is live. The timer sends
 * MagnetOutOfTimeSoon after 70 percent of the effect's duration and DeactiveMagnet at its end.
 * pullAt reads the timer and the strength and changes nothing, so it can be asked for many places
 * in one frame.
 */
#include "gameplay/objects/Magnet.h"

#include <cmath>

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr double reach = 300;
constexpr double strengthAtFullPower = 3;
constexpr double percentBeforeWarning = 70;

// The percent runs from 0 to 100, so 5 seconds at 70 percent is 5 * 10 * 70 = 3500 ms.
engine::Millis wholeMillis(double seconds, double percent) {
  return engine::Millis{std::floor(seconds * 10 * percent)};
}

}  // namespace

Magnet::Magnet(shell::Context& services, Scope& gameScope, const engine::Node& playerGroup)
    : context(services), scope(gameScope), player(playerGroup) {
  listeners += scope.on<ActiveMagnet>([this] { activeMagnet(); });
  listeners += scope.onAny<Reset, Exit, ShowGameOverMenu>([this] { magnetTimer.cancel(); });
  listeners += scope.on<Pause>([this] { magnetTimer.pause(); });
  listeners += scope.on<Resume>([this] { magnetTimer.resume(); });
}

void Magnet::activeMagnet() {
  const shell::UpgradeEffect& effect = context.data.effectOf(shell::Upgrade::Magnet);
  strength = strengthAtFullPower * effect.power / 100;
  magnetTimer = context.clock.sequence()
                    .wait(wholeMillis(effect.duration, percentBeforeWarning))
                    .then([this] { scope.send(MagnetOutOfTimeSoon{}); })
                    .wait(wholeMillis(effect.duration, 100 - percentBeforeWarning))
                    .then([this] { scope.send(DeactiveMagnet{}); });
}

engine::Vec2 Magnet::pullAt(engine::Vec2 place) const {
  if (!magnetTimer) return {};
  const engine::Vec2 toPlayer = player.position() - place;
  const double distance = toPlayer.length();
  if (distance == 0 || distance >= reach) return {};
  // Dividing by the distance turns toPlayer into a unit vector. The pull fades linearly: with
  // strength 3 at distance 150 it is 3 * (1 - 0.5) = 1.5.
  return toPlayer * (strength * (1 - distance / reach) / distance);
}

}  // namespace zumbalo::gameplay
