#pragma once

#include "engine/events/Subscription.h"
#include "gameplay/player/Body.h"

namespace zumbalo::gameplay {

class Scope;

/// The end of a game for the player: the ape falls off the branch, the fruit bonus begins once the air is empty, and
/// taps make the empty bush hop. A pause holds none of it.
class Fall {
public:
  Fall(shell::Context& services, Scope& gameScope, Body& apeBody);

  void fallDownOnBranch();
  void stop();
  /// A tap on one half of the screen: -1 or 1. It counts only during the fruit bonus.
  void moveBush(int direction);

private:
  void drift();
  void awaitBonus();

  shell::Context& context;
  Scope& scope;
  Body& body;
  double driftStep = 0;
  bool isAllFruitCoinOff = false;
  bool canMoveBush = false;
  engine::Task falling;
  engine::Task drifting;
  engine::Task fruitBonusTimer;
  engine::Task hopAcross;
  engine::Task hopUp;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
