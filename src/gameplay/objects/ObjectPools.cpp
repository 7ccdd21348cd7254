/*
 * Builds a pool of throwable objects for each load entry of the configuration and starts flights
 * from them. Game events pass through forEachInFlight to the objects in use. The fruit frames are
 * filled before the pools, which are handed them.
 */
#include "gameplay/objects/ObjectPools.h"

#include <string>

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::size_t fruitsMadeAhead = 150;
constexpr std::size_t othersMadeAhead = 30;

}  // namespace

ObjectPools::ObjectPools(shell::Context& context, engine::Group& playLayer, Scope& scope) {
  for (const auto fruit : shell::allOf<shell::FruitKind>) {
    fruitFrames[fruit] = context.sprites.frame("fruit/" + std::string{nameOf(fruit)});
  }
  for (const shell::LoadEntry& entry : context.config().game.spawnData.load) {
    // This is a reference into classes and goes on to the pool, so the map has to outlive the
    // pools; its place before them in the class sees to that.
    const ObjectKind& kind = classes[entry.name] = entry.objectClass;
    const std::size_t count = kind == ObjectKind::Fruit ? fruitsMadeAhead : othersMadeAhead;
    pools[entry.name].emplace(count, context, playLayer, scope, fruitFrames, kind);
  }
  listeners += scope.on<TossesAllUp>([this] { forEachInFlight(&BounceObject::tossUp); });
  listeners += scope.on<StartFruitFrenzy>([this] { forEachInFlight(&BounceObject::makeImmune); });
  listeners += scope.onAny<Reset, Exit>([this] { forEachInFlight(&BounceObject::hide); });
  listeners += scope.on<Pause>([this] { forEachInFlight(&BounceObject::pause); });
  listeners += scope.on<Resume>([this] { forEachInFlight(&BounceObject::resume); });
}

BounceObject& ObjectPools::show(shell::SpawnKind kind, const Throw& how) { return pools[kind]->show(how); }

// Each pool is dereferenced without a test, so every SpawnKind needs a load entry.
void ObjectPools::forEachInFlight(void (BounceObject::*act)()) {
  for (auto& pool : pools.values) pool->forEachInUse(act);
}

}  // namespace zumbalo::gameplay
