#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Image.h"
#include "ui/Button.h"

namespace zumbalo::online {

/// A button in the shape of a door, which swings into view about its hinges before it shows its icon.
class SpaceButton : public ui::Button {
public:
  SpaceButton(shell::Context& services, engine::Group& disp, std::string_view iconFrame, std::string_view barFrame,
              const engine::Color& fill);

  /// It takes touches once it is open.
  void animDoorOpen(double y, std::function<void()> onComplete);

private:
  engine::Image bar;
  engine::Image icon;
};

}  // namespace zumbalo::online
