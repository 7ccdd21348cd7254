#pragma once

#include "engine/scene/Shape.h"
#include "gameplay/tutorial/Lesson.h"

namespace zumbalo::gameplay {

/// The first step: hold a finger on each half of the screen until the bush has been to both sides.
class MoveLesson : Lesson {
public:
  MoveLesson(shell::Context& services, Scope& gameScope, engine::Group& front, engine::Group& back,
             std::function<void()> next);

  void begin(const engine::Node& player);

private:
  /// The hints on one half of the screen.
  struct Side {
    /// `sign` is -1 for the left half and 1 for the right.
    Side(MoveLesson& lesson, double sign, engine::FrameRef word);

    void setHandScale(double scale);

    double direction;
    engine::Rect box;
    engine::Image hand;
    engine::Image txt;
    bool isReached = false;
  };

  void touch(const engine::Touch& finger);
  void press(Side& pressed, Side& raised);
  void watch(double playerX);
  void conclude();

  Side left;
  Side right;
  engine::Image touchTxt;
  engine::Task watching;
};

}  // namespace zumbalo::gameplay
