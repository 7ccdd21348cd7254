#pragma once

#include "gameplay/tutorial/Lesson.h"

namespace zumbalo::gameplay {

/// The third step: five bananas stop in the air, and a swipe up tosses them toward the crate.
/// Five more come if all are lost.
class SwipeLesson : Lesson {
public:
  SwipeLesson(shell::Context& services, Scope& gameScope, engine::Group& disp, ObjectPools& pools,
              std::function<void()> next);

  void begin();

private:
  void throwVolley();
  void showHint();
  void toss();
  void onLost();

  ObjectPools& objects;
  engine::Image swipeUpTxt;
  std::size_t inAir = 0;
};

}  // namespace zumbalo::gameplay
