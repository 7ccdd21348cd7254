#pragma once

#include "ui/widgets/LoadCircle.h"
#include "ui/widgets/LoadText.h"

namespace zumbalo::ui {

/// The loading indicator: a spinner with a word beside it. A configured word too long for the screen wraps onto a
/// second line above the first and shrinks as it must, and the two move left to stay on the screen.
class LoadCircleText : public shell::Base {
public:
  LoadCircleText(shell::Context& services, engine::Group& disp);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;

private:
  /// Where the spinner and the text stand.
  struct Places {
    engine::Vec2 spinner;
    engine::Vec2 text;
  };
  Places layOut();

  LoadCircle loadCircle{context, group};
  LoadText loadText{context, group};
};

}  // namespace zumbalo::ui
