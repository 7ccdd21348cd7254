#pragma once

#include "ui/widgets/LoadCircle.h"
#include "ui/widgets/LoadText.h"

namespace zumbalo::ui {

/// The loading indicator: a spinner with a word beside it.
class LoadCircleText : public shell::Base {
public:
  LoadCircleText(shell::Context& services, engine::Group& disp);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;

private:
  LoadCircle loadCircle{context, group};
  LoadText loadText{context, group};
};

}  // namespace zumbalo::ui
