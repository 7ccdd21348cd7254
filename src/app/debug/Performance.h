#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::app {

/// The frame rate and the texture memory in use, in the bottom left corner and above all else on the stage.
class Performance {
public:
  explicit Performance(shell::Context& services);

private:
  void update();
  void report(int framesPerSecond);

  shell::Context& context;
  engine::Rect plate;  ///< Keeps the dark texts readable over a dark scene.
  engine::Group group;
  engine::Text holdTxt;
  engine::Text memoryTxt;
  engine::Millis previousTime{};
  int sampleCount = 0;
  int sampleSum = 0;
  engine::Task updateFC;
};

}  // namespace zumbalo::app
