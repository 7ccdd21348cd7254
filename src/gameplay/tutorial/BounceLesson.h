#pragma once

#include "gameplay/tutorial/Lesson.h"

namespace zumbalo::gameplay {

/// The second step: bounce a banana into the crate. Another comes for each that is missed.
class BounceLesson : Lesson {
public:
  BounceLesson(shell::Context& services, Scope& gameScope, engine::Group& disp, ObjectPools& pools,
               std::function<void()> next);

  void begin();

private:
  ObjectPools& objects;
  engine::Image bounceGuide;
  engine::Image bounceTxt;
};

}  // namespace zumbalo::gameplay
