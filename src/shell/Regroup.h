#pragma once

#include <cstddef>
#include <optional>

#include "engine/scene/Group.h"

namespace zumbalo::shell {

/// Moves a node into `disp`, at `layer` among its children counted from the back (else at the front), so that it
/// stays at the same place on the screen. A node that is in `disp` already stays as it is.
void toDisp(engine::Node& node, engine::Group& disp, std::optional<std::size_t> layer = {});

/// The same, back onto the stage.
inline void toStage(engine::Node& node, engine::Group& stage) { toDisp(node, stage); }

}  // namespace zumbalo::shell
