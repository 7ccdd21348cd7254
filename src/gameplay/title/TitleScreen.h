#pragma once

#include "engine/scene/Shape.h"
#include "gameplay/title/Title.h"
#include "shell/Base.h"

namespace zumbalo::gameplay {

/// What follows the logos on every launch but the first: the title, until a touch anywhere brings the main menu.
class TitleScreen : shell::Base {
public:
  TitleScreen(shell::Context& services, Scope& gameScope, engine::AdsLibrary& ads);

private:
  void leave();

  Scope& scope;
  engine::Rect touchArea;
  engine::Subscription showing;
  Title title;
};

}  // namespace zumbalo::gameplay
