#pragma once

#include "engine/scene/Shape.h"
#include "online/banners/Zindles.h"
#include "shell/Base.h"

namespace zumbalo::online {

/// A cross-promotion banner across the top edge, which drops in when an ad fails.
/// `disp` has its origin at the top left of the screen.
class XOad : public shell::Base {
public:
  XOad(shell::Context& services, engine::Group& disp);

  /// Also plays its intro.
  void show(const engine::Pose& pose = {}) override;
  void hide() override;
  void animIn(engine::Millis time = 500ms);
  void animOut(engine::Millis time = 500ms);

private:
  void growIn(engine::Image& text, engine::Millis delay);

  engine::Container window;
  engine::Rect backdrop;
  Zindles pieces{context, window};
  engine::Image stack;
  engine::Image kesto;
  engine::Image xotxt;
  engine::Image freetxt;
  bool hasAdFailed = false;  ///< Since it was last hidden.
  engine::Tasks intro;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
