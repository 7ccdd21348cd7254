#pragma once

#include <algorithm>
#include <string_view>

#include "shell/Context.h"

namespace zumbalo::app {

/// One of the framework's square pictures, at a size that covers the screen: as long as its long side.
inline engine::FrameRef coverImage(const shell::Context& context, std::string_view name) {
  constexpr double leastSide = 512;
  const shell::Globals& globals = context.globals;
  const double longSide = globals.orientation == shell::Orientation::Landscape ? globals.dW : globals.dH;
  const double side = std::max(leastSide, longSide);
  return context.image(fmt::format("{}Images/{}", shell::utilsAssets, name), engine::Size{side, side});
}

}  // namespace zumbalo::app
