#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"
#include "gameplay/objects/Flight.h"
#include "shell/Pool.h"
#include "shell/documents/GameConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

using ObjectKind = shell::ObjectClass;
using FruitFrames = shell::EnumMap<shell::FruitKind, engine::FrameRef>;

/// How a flight begins. The entry's `delay` is the spawner's business.
struct Throw {
  shell::SpawnEntry entry;
  int bounceTime = 0;           ///< Free bounces on the ground.
  bool isRainingFruit = false;  ///< It cannot be missed.
};

/// Whatever is thrown across the play field: a plain fruit or one of the seven other kinds.
class BounceObject : public shell::Poolable {
public:
  /// How far its centre stays from the right wall.
  static constexpr double rad = 20;

  BounceObject(shell::Context& services, engine::Group& playLayer, Scope& gameScope, const FruitFrames& frames,
               ObjectKind objectKind);

  /// Begins a flight, at the front of the play layer, wherever the last one was moved to.
  void show(const Throw& how);
  void hide();
  void collide(const Contact& contact);
  /// Throws it toward the crate, and ends a freeze.
  void tossUp();
  /// It hangs in the air until it is tossed up.
  void freeze() { isMoveEnabled = false; }
  /// Leaving the screen will cost nothing and send nothing.
  void makeImmune() { isImmune = true; }
  void pause();
  void resume();

  /// In flight.
  bool isActive() const { return static_cast<bool>(moving); }
  /// Whether it would count as a miss if it fell.
  bool canBeMissed() const { return kind == ObjectKind::Fruit && !isImmune; }
  bool isFrozen() const { return !isMoveEnabled; }
  /// Counts this instance's flights, so that whoever follows one can tell it from the next.
  std::uint64_t flight() const { return flightCount; }
  int points() const { return worth; }
  /// Which fruit a plain fruit is. Absent for the other kinds.
  std::optional<shell::FruitKind> fruit() const { return look; }
  const Motion& motion() const { return course; }
  /// In the play layer.
  engine::Vec2 position() const { return group.position(); }

  const ObjectKind kind;
  engine::Group group;

private:
  void chooseFruit(std::optional<shell::FruitKind> wanted);
  void move();
  void hitBush(const std::optional<engine::Vec2>& normal);
  void landInCrate();
  void leaveScreen();

  shell::Context& context;
  engine::Group& layer;
  Scope& scope;
  const FruitFrames& fruitFrames;
  engine::Image picture;
  std::optional<shell::FruitKind> look;
  int worth;
  Motion course;
  double spin = 0;  ///< Degrees a frame.
  int framesFlown = 0;
  std::uint64_t flightCount = 0;
  bool isMoveEnabled = true;
  bool isImmune = false;
  engine::Task moving;
  engine::Task rehitBlock;  ///< While it runs, the bush does not bounce it again.
  engine::Task colorCycle;
};

}  // namespace zumbalo::gameplay
