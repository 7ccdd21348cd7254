#pragma once

#include <optional>

#include "menus/buttons/DashboardButton.h"

namespace zumbalo::menus {

/// Shows the mode of the next game, and steps through the modes.
class ModeButton : public DashboardButton {
public:
  explicit ModeButton(DashboardGroup& dashboard);

  /// The first showing chooses the first mode.
  void show(const engine::Pose& pose = {}) override;

private:
  void toggleMode();

  std::optional<shell::GameMode> mode;
};

}  // namespace zumbalo::menus
