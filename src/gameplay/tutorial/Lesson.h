#pragma once

#include <functional>

#include "engine/scene/Image.h"
#include "gameplay/Scope.h"
#include "gameplay/objects/ObjectPools.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {

/// The base of the tutorial's steps: a group of hints, hidden before the step begins and after it is done.
class Lesson {
protected:
  /// `next` is called when the player has made the move and the hints have gone.
  Lesson(shell::Context& services, Scope& gameScope, engine::Group& disp, std::function<void()> next);

  /// One of the tutorial's pictures, by the last part of its file's name.
  engine::FrameRef picture(std::string_view name, engine::Size size) const;
  /// Where the words of every step stand.
  double headlineY() const { return -0.5 * context.globals.sH; }
  /// On a screen so wide that the flight begins in view, the banana grows out of nothing.
  BounceObject& throwBanana(ObjectPools& objects, const shell::SpawnEntry& entry);
  /// Lets the hints grow fainter and stronger, each way in `time`.
  void startPulse(engine::Millis time);
  /// Stops listening, fades the hints out and hands on.
  void fadeOut();
  void finish();

  shell::Context& context;
  Scope& scope;
  engine::Group group;
  engine::Task pulse;
  engine::Tasks tasks;
  engine::Listeners listeners;

private:
  std::function<void()> onDone;
};

/// A banana on its way in from the left.
constexpr shell::SpawnEntry banana(double y, double xVelocity) {
  return {.x = -300, .y = y, .xVelocity = xVelocity, .fruit = shell::FruitKind::Banana};
}

/// How long a step leaves the player to read before it throws.
inline constexpr auto firstThrowDelay = 2000ms;

}  // namespace zumbalo::gameplay
