#pragma once

#include <functional>

#include "engine/Touch.h"

namespace zumbalo::ui {

/// The touch handler of a control. While `isEnabled` is set it claims every touch and acts on one phase;
/// otherwise it lets touches pass to what lies behind. The flag must outlive the handler.
inline engine::TouchHandler pressHandler(const bool& isEnabled, std::function<void()> action,
                                         engine::TouchPhase phase = engine::TouchPhase::Began) {
  return [&isEnabled, action = std::move(action), phase](const engine::Touch& touch) {
    if (!isEnabled) return false;
    if (touch.phase == phase) action();
    return true;
  };
}

}  // namespace zumbalo::ui
