#pragma once

#include <optional>

#include "engine/events/Subscription.h"
#include "gameplay/objects/BounceObject.h"

namespace zumbalo::gameplay {

/// Every object that can be thrown, made ahead in a pool for each kind.
class ObjectPools {
public:
  ObjectPools(shell::Context& context, engine::Group& playLayer, Scope& scope);

  /// Begins a flight of the class that the configuration names for this kind.
  BounceObject& show(shell::SpawnKind kind, const Throw& how);
  /// `objects.throwFruit({.x = -300, .xVelocity = 2.2, .fruit = FruitKind::Banana})`
  BounceObject& throwFruit(const shell::SpawnEntry& entry) { return show(shell::SpawnKind::Fruit, {entry}); }

private:
  void forEachInFlight(void (BounceObject::*act)());

  FruitFrames fruitFrames;
  shell::EnumMap<shell::SpawnKind, ObjectKind> classes;  ///< A pool refers to its entry here.
  shell::EnumMap<shell::SpawnKind, std::optional<shell::Pool<BounceObject>>> pools;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
