#pragma once

#include "engine/Engine.h"
#include "engine/ports/Plugins.h"

namespace zumbalo::platform {

/// Local stand-ins for the ad, social and analytics libraries.
class Standins {
public:
  explicit Standins(engine::Engine& /*engine*/) {}

  engine::Plugins plugins() { return {}; }
};

}  // namespace zumbalo::platform
