#pragma once

#include "engine/scene/Text.h"
#include "shell/Base.h"

namespace zumbalo::ui {

/// The configuration's word for "updating", over its shadow.
class LoadText : public shell::Base {
public:
  LoadText(shell::Context& services, engine::Group& disp);

  /// Wraps and shrinks a word too long for the room, which is then its size.
  void fitBox(engine::Size room);
  engine::Size size() const { return front.scaledSize(); }

private:
  engine::Text shadow;
  engine::Text front;
};

}  // namespace zumbalo::ui
