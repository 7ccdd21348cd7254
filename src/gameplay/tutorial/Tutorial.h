#pragma once

#include "gameplay/tutorial/BounceLesson.h"
#include "gameplay/tutorial/MoveLesson.h"
#include "gameplay/tutorial/SwipeLesson.h"

namespace zumbalo::gameplay {

/// Teaches the three moves on a first launch, one step after another, and then turns its game into an ordinary one.
class Tutorial {
public:
  Tutorial(shell::Context& services, Scope& gameScope, engine::Group& playLayer, const engine::Node& player,
           ObjectPools& objects);

private:
  void end();

  shell::Context& context;
  Scope& scope;
  engine::Group group;   ///< Over the whole scene.
  engine::Group group2;  ///< In the play layer, behind the fruit and the player.
  MoveLesson touchToMove;
  BounceLesson bounceToBasket;
  SwipeLesson swipeUp;
  engine::Subscription starting;
  engine::Task handOver;
};

}  // namespace zumbalo::gameplay
