#pragma once

#include <string_view>

#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "ui/Button.h"

namespace zumbalo::ui {

struct ButtonRectLook {
  std::string_view text = "Button Text";
  engine::Size size{120, 55};
  std::string_view font = "Verdana";
  double fontSize = 16;
  engine::Color textColor = engine::colors::white;
  engine::Color bgColor = engine::Color::grey(0.5);
  engine::Color strokeColor = engine::colors::white;
  double strokeWidth = 1;
  double cornerRadius = 0;
};

/// A button that needs no art: a rectangle with a label, which shrinks where it would not fit.
class ButtonRect : public Button {
public:
  ButtonRect(shell::Context& services, engine::Group& disp, const ButtonRectLook& look = {}, engine::Vec2 home = {});

  engine::Rect bkgr;
  engine::Text txt;
};

}  // namespace zumbalo::ui
