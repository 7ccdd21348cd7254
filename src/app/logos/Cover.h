#pragma once

#include <algorithm>
#include <string_view>

#include "shell/Context.h"

namespace zumbalo::app {

/// One of the framework's square pictures, at a size that covers the screen.
inline engine::FrameRef coverImage(const shell::Context& context, std::string_view name) {
  constexpr double leastSide = 512;
  const double side = std::max({leastSide, context.globals.dW, context.globals.dH});
  return context.image(fmt::format("{}Images/{}", shell::utilsAssets, name), engine::Size{side, side});
}

}  // namespace zumbalo::app
