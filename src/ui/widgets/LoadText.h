#pragma once

#include "engine/scene/Text.h"
#include "shell/Base.h"

namespace zumbalo::ui {

/// The configuration's word for "updating", over its shadow.
class LoadText : public shell::Base {
public:
  LoadText(shell::Context& services, engine::Group& disp);

private:
  engine::Text shadow;
  engine::Text front;
};

}  // namespace zumbalo::ui
