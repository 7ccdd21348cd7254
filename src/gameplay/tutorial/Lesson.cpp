/*
 * Shared machinery for the tutorial's steps: pictures, throws, the pulsing hints and the way out.
 * A step ends through fadeOut, which calls finish when the hints are gone, or through finish
 * directly; either way the next step begins from onDone.
 */
#include "gameplay/tutorial/Lesson.h"

namespace zumbalo::gameplay {
namespace {

constexpr double strongPulse = 0.8;
constexpr double faintPulse = 0.25;
constexpr auto fadeTime = 350ms;
constexpr auto bananaGrowTime = 150ms;

}  // namespace

Lesson::Lesson(shell::Context& services, Scope& gameScope, engine::Group& disp, std::function<void()> next)
    : context(services), scope(gameScope), group(disp, engine::hidden), onDone(std::move(next)) {}

engine::FrameRef Lesson::picture(std::string_view name, engine::Size size) const {
  return context.image(fmt::format("Images/tutorial-{}.png", name), size);
}

BounceObject& Lesson::throwBanana(ObjectPools& objects, const shell::SpawnEntry& entry) {
  BounceObject& fruit = objects.throwFruit(entry);
  if (fruit.group.localToContent({}).x > 0) {
    fruit.group.setScale(engine::tinyScale);
    tasks += context.clock.tween(fruit.group).to({.scl = 1}, bananaGrowTime, engine::ease::outQuad);
  }
  return fruit;
}

void Lesson::startPulse(engine::Millis time) {
  pulse = context.clock.tween(group).to({.alpha = strongPulse}, time).to({.alpha = faintPulse}, time).repeat();
}

void Lesson::fadeOut() {
  // Listeners and tasks go first, so that no throw or growing hint starts during the fade. The
  // fade then takes over the pulse's handle, since both work on the group's alpha.
  listeners.clear();
  tasks.cancel();
  pulse = context.clock.tween(group).to({.alpha = 0}, fadeTime).then([this] { finish(); });
}

void Lesson::finish() {
  group.removeFromParent();
  // A step that comes here without fadeOut, as MoveLesson does, still has its endless pulse
  // running. The callback comes last because it begins the next step.
  pulse.cancel();
  onDone();
}

}  // namespace zumbalo::gameplay
