#pragma once

#include "gameplay/Lottery.h"
#include "gameplay/Rains.h"
#include "gameplay/objects/ObjectPools.h"

namespace zumbalo::gameplay {

/// Throws the objects of a game: group after group of the schedule, level by level, and the two rains.
/// A group begins when as many objects have been played out as the one before it had.
class Spawn {
public:
  Spawn(shell::Context& services, Scope& gameScope, ObjectPools& pools);

private:
  enum class State { Idle, Groups, Frenzy, GameOver };

  void listen();
  void startSpawn();
  /// Begins a group that is drawn from the range of the current level.
  void spawnObjectFromJson();
  /// Draws the kind of the group's next entry, and throws it after its delay.
  void spawn();
  /// Counts an object that has been played out, in whatever way.
  void onObjectGoal();
  /// The frenzy takes the place of the groups.
  void specialSpawn();
  void bonusSpawn();
  void stop(State then);

  shell::Context& context;
  Scope& scope;
  ObjectPools& objects;
  Lottery lottery;
  FrenzyRain frenzy;
  BonusRain bonus;
  shell::GameMode mode = shell::GameMode::Puzzle;
  State state = State::Idle;
  bool paused = false;
  int levelSpawn = 1;
  int groupsAtLevel = 0;
  const shell::SpawnGroup* group = nullptr;
  std::size_t thrown = 0;
  std::size_t resolved = 0;
  Lottery::Prize next;  ///< What the pending throw will be.
  engine::Task spawnTimer;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
