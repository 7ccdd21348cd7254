/*
 * One banana is thrown after a pause for reading, and another after each Dead event, until an
 * ObjectGoal ends the step. The words grow in first, then the guide appears and the whole group
 * starts to pulse.
 */
#include "gameplay/tutorial/BounceLesson.h"

namespace zumbalo::gameplay {
namespace {

constexpr shell::SpawnEntry lob = banana(0, 2.2);
constexpr auto growTime = 500ms;
constexpr auto pulseTime = 500ms;

}  // namespace

BounceLesson::BounceLesson(shell::Context& services, Scope& gameScope, engine::Group& disp, ObjectPools& pools,
                           std::function<void()> next)
    : Lesson(services, gameScope, disp, std::move(next)),
      objects(pools),
      bounceGuide(group, picture("bounce-guide", {512, 159}),
                  {.x = 240, .scl = 1.0996, .anchor = engine::anchors::right, .isVisible = false}),
      bounceTxt(group, picture("txt-bouncefruit", {256, 60}), {.y = headlineY(), .scl = engine::tinyScale}) {}

void BounceLesson::begin() {
  scope.send(EndPhase1{});
  group.isVisible = true;
  tasks += context.clock.tween(bounceTxt).to({.scl = 1}, growTime, engine::ease::outBack).then([this] {
    bounceGuide.isVisible = true;
    startPulse(pulseTime);
  });
  // Kept in tasks, so that fadeOut can cancel it. The words take 500 ms to grow, which leaves
  // about 1500 ms before the throw.
  tasks += context.clock.after(firstThrowDelay, [this] { throwBanana(objects, lob); });
  listeners += scope.on<Dead>([this] { scope.group.insert(throwBanana(objects, lob).group); });
  // fadeOut clears the listeners, so a Dead that comes after the goal throws no further banana.
  listeners += scope.on<ObjectGoal>([this] { fadeOut(); });
}

}  // namespace zumbalo::gameplay
