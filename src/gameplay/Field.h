#pragma once

namespace zumbalo::gameplay {

class Collision;
class ObjectPools;
class Player;
class Scope;

/// The parts of a scene by which a game can be watched and fed: what the bot, the tests and the benchmark need.
struct Field {
  Scope& scope;
  ObjectPools& objects;
  const Player& player;
  const Collision& collision;
};

}  // namespace zumbalo::gameplay
