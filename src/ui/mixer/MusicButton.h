#pragma once

#include "engine/scene/Image.h"
#include "shell/Base.h"

namespace zumbalo::ui {

class MixerSkin;

/// The note in the top right corner that opens the song bar. It rests just beyond the screen's right edge.
class MusicButton : public shell::Base {
public:
  /// Sent on its scope, unless its owner gives `group` another touch handler.
  struct Pressed {
    static constexpr engine::EventId id{"onScopeEvent", "musicBtn"};
  };

  MusicButton(shell::Context& services, engine::Group& disp, engine::Dispatcher& scope, const MixerSkin& skin);

  engine::Pose shownPlace() const;
  engine::Pose hiddenPlace() const;

private:
  engine::Image btnMusic;
};

}  // namespace zumbalo::ui
