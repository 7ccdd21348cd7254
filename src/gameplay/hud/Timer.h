#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "gameplay/hud/HudLayer.h"

namespace zumbalo::gameplay {

/// The countdown of a timed game: a bar that catches refill and misses drain. It ends the game when it is empty.
class Timer {
public:
  explicit Timer(HudLayer& layer);

private:
  void show(double totSec);
  void hide();
  void countDown();
  void gain(engine::Millis time);
  void showFramesLeft(double frames);

  HudLayer& hud;
  engine::Group group;
  engine::Image bkgr;
  engine::Container fillContainer;
  engine::Image fill;
  engine::Image shine;
  engine::Image clock;
  engine::Text txtTimeRemain;

  shell::ClockRules rules;
  double totFrames = 0;
  double curFrame = 0;       ///< Frames used up.
  bool isTimerStop = false;  ///< A frenzy costs no time.
  engine::Task countDownEL;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
