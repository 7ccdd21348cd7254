#pragma once

#include <string_view>

#include "engine/scene/Group.h"
#include "engine/scene/Sprite.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

/// The bush and the ape's body on it: the breathing, the hop of a run and the squash of a bounce.
class Body {
public:
  /// Where the player's group rests on the branch.
  static constexpr double yInit = 80;
  static constexpr engine::Vec2 headRest{-10, -20};

  Body(shell::Context& services, engine::Group& playerGroup);

  /// Puts the ape back on a bush that is this many times its usual width.
  void show(double bushWidth);
  void hide();
  void pause();
  void resume();

  void run();
  /// Stands and breathes. The hop of a run settles first.
  void stand();
  /// Holds one of the still poses: "jump", "bash" or "sit".
  void hold(std::string_view pose) { sprite.setSequence(pose); }
  /// Drops out of a hop, onto the branch.
  void land();
  void bounceBush();
  /// Takes over from a squash that is running.
  void scaleBush(const engine::Pose& scale, engine::Millis time, engine::Easing easing);

  /// Bush and ape together.
  engine::Group& group;
  engine::Group bush;
  /// The ape.
  engine::Group tiko;
  engine::Group head;

private:
  void play(std::string_view sequence, int frame);
  /// Moves the head and the hop with each frame of the body.
  void spriteListener();

  shell::Context& context;
  engine::Image leafBush;
  engine::Sprite sprite;
  double bonusBush = 1;
  bool isPaused = false;
  bool isRunningAnim = false;
  int stride = 0;  ///< The frame of the run that the hop stands at.
  engine::Task bushTrans;
};

}  // namespace zumbalo::gameplay
