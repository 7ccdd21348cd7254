#pragma once

#include "gameplay/Scope.h"
#include "shell/Base.h"

// Starting points for new things in the scene. The game itself uses neither.
namespace zumbalo::gameplay {

/// A display object that can stand in a pool, and that pauses and resumes with the game while it is shown.
class InstanceClass : public shell::Base {
public:
  InstanceClass(shell::Context& services, engine::Group& disp, Scope& scope) : Base(services, disp) {
    listeners += scope.on<Pause>([this] {
      if (isActive) pause();
    });
    listeners += scope.on<Resume>([this] {
      if (isActive) resume();
    });
  }

protected:
  engine::Listeners listeners;
};

/// The same for an object that there is one of. It also shows itself when a game is prepared.
class StaticClass : public InstanceClass {
public:
  StaticClass(shell::Context& services, engine::Group& disp, Scope& scope) : InstanceClass(services, disp, scope) {
    listeners += scope.on<Init>([this] {
      if (!isActive) show();
    });
  }
};

}  // namespace zumbalo::gameplay
