#pragma once

#include "engine/scene/Text.h"
#include "shell/documents/StartNotice.h"
#include "ui/widgets/ButtonRect.h"

namespace zumbalo::online {

/// The forced update: a message and a button to the store, which fade in over the logo and stay.
class UpdateScreen {
public:
  UpdateScreen(shell::Context& context, const shell::StartNotice& notice);

private:
  engine::Group group;
  engine::Text message;
  ui::ButtonRect button;
  engine::Task fade;
};

}  // namespace zumbalo::online
