#pragma once

#include <span>
#include <vector>

#include "engine/scene/Group.h"
#include "engine/time/Task.h"
#include "gameplay/BoughtItem.h"
#include "gameplay/CatchZones.h"
#include "shell/documents/GameMode.h"

namespace zumbalo::gameplay {

class BounceObject;
class Coin;
class Goal;
class Player;

/// Tests all that flies against wall, crate, ground and bush, once a frame and before anything moves. After the game
/// is over it waits for the air to empty: once for the fruit bonus to begin, and once more for the menu.
class Collision {
public:
  Collision(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const Player& ape, const Goal& crate);

  /// What is in flight, oldest first. Not to be asked for while a contact is being handled.
  std::span<BounceObject* const> objects() const { return fruitArr; }
  std::span<Coin* const> rings() const { return coinArr; }
  CatchZones zones() const;

private:
  enum class State { Idle, Playing, FirstDrain, FruitBonus, FinalDrain };

  void listen();
  void clear();
  void pass();
  bool testCollision(BounceObject& object, const CatchZones& now);
  /// The cosine and sine of the angle at which this place lies from the foot of the bush.
  engine::Vec2 calculateAngel(engine::Vec2 place) const;
  void onEmptyAir();

  std::vector<BounceObject*>& listOf(const BounceObject* /*object*/) { return fruitArr; }
  std::vector<Coin*>& listOf(const Coin* /*ring*/) { return coinArr; }

  shell::Context& context;
  engine::Group& layer;
  Scope& scope;
  const Player& player;
  const Goal& goal;
  BoughtItem bonusBush;
  shell::GameMode mode = shell::GameMode::Puzzle;
  State state = State::Idle;
  bool isInPass = false;
  /// During a pass, what leaves a list leaves a null behind, so that nothing is skipped.
  std::vector<BounceObject*> fruitArr;
  std::vector<Coin*> coinArr;
  engine::Task passing;
  engine::Task handOver;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
