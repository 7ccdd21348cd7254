#pragma once

#include <functional>

#include "engine/time/Task.h"
#include "gameplay/BoughtItem.h"

namespace zumbalo::gameplay {

class ObjectPools;

/// The rain of fruit that a rainbow brings. None of it can be missed.
class FrenzyRain {
public:
  /// `onCalm` is called when a frenzy that ran its whole course is over.
  FrenzyRain(shell::Context& services, Scope& gameScope, ObjectPools& pools, std::function<void()> onCalm);

  void start();
  /// Cuts a running frenzy short.
  void stop();
  void pause() { running.pause(); }
  void resume() { running.resume(); }

private:
  void rain();
  void end();

  shell::Context& context;
  Scope& scope;
  ObjectPools& objects;
  std::function<void()> calm;
  BoughtItem longerFrenzy;
  bool isEndDue = false;
  double length = 0;  ///< In frames.
  int frame = 0;
  int speed = 0;  ///< Of the last fruit, in tenths.
  int speedStep = 0;
  engine::Task running;
};

/// The rain of fruit after a game, which grows with the player's level.
class BonusRain {
public:
  BonusRain(shell::Context& services, Scope& gameScope, ObjectPools& pools);

  void start();
  void stop() { running.cancel(); }
  void pause() { running.pause(); }
  void resume() { running.resume(); }

private:
  void rain();

  shell::Context& context;
  Scope& scope;
  ObjectPools& objects;
  int fruitsLeft = 0;
  double framesToWait = 0;
  engine::Task running;
};

}  // namespace zumbalo::gameplay
