#pragma once

#include <string_view>

#include "engine/scene/Group.h"
#include "engine/scene/Sprite.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Collision;

/// The ape's face. It blinks, follows the nearest object with its eyes, and shows what it makes of the game.
class Face {
public:
  Face(shell::Context& services, engine::Group& headGroup);

  /// Names whose objects the eyes follow.
  void watch(const Collision& objectsInFlight) { collision = &objectsInFlight; }

  void show();
  /// Stops all that the face does by itself.
  void hide();
  void pause();
  void resume();

  void relax();
  /// At a miss.
  void wince();
  void setFrenzy(bool isOn);
  /// Hurt and unblinking until `endStun`.
  void stun();
  void endStun();
  /// Eyes shut, and following nothing until `watchFruit`.
  void concentrate();
  void openMouth() { mouth.setSequence("open"); }
  void watchFruit();
  /// Hurt for the rest of the game.
  void despair();

private:
  void setEyes(std::string_view look);
  void hurt();
  /// Blinks once or twice, and again after a while.
  void blinkTime();
  void closeEyes();
  void openEyes();
  void moveEyes();
  std::optional<engine::Vec2> wayToNearest() const;

  shell::Context& context;
  engine::Group& head;
  engine::Sprite face;
  engine::Group eyes;
  engine::Sprite leftEye;
  engine::Sprite rightEye;
  engine::Sprite mouth;
  const Collision* collision = nullptr;
  std::string_view eyeSequence = "default";  ///< What a blink opens to.
  bool frenzyMode = false;
  bool isBlinking = false;
  bool isStunned = false;
  bool isPaused = false;
  engine::Task blinkTimer;
  engine::Task watching;
  engine::Task watchTimer;  ///< While it runs, the eyes stay where they are.
  engine::Task hurtTimer;
};

}  // namespace zumbalo::gameplay
