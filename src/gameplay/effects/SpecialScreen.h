#pragma once

#include "engine/scene/Shape.h"
#include "shell/Base.h"

namespace zumbalo::gameplay {

class Scope;

/// Dims all that is in its parent while a special freezes the game. For a scene whose landscape does not dim itself.
class SpecialScreen : public shell::Base {
public:
  SpecialScreen(shell::Context& services, engine::Group& disp, Scope& scope);

  void animIn();
  void animOut(std::function<void()> onComplete = {});

private:
  engine::Rect bkgr;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
