#pragma once

#include "engine/ports/AdsLibrary.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"
#include "gameplay/Scope.h"

namespace zumbalo::gameplay {

/// The name of the game and the line under it. They pop in once a launch, and leave for good as the main menu comes.
class Title {
public:
  Title(shell::Context& services, engine::Group& disp, Scope& scope, engine::AdsLibrary& ads);

private:
  void animIn();
  void animOut(engine::Millis time);
  void hide();

  shell::Context& context;
  engine::Group group;
  engine::Image title;
  engine::Image subtitle;
  engine::Task titleTrans;
  engine::Task subtitleTrans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
