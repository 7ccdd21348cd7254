#pragma once

#include "engine/scene/Group.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

class Scope;

/// The ape on its bush.
class Player {
public:
  Player(shell::Context& services, engine::Group& landscape, Scope& gameScope);

  /// Bush and ape together, in the landscape.
  engine::Group group;
};

}  // namespace zumbalo::gameplay
