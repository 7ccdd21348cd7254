#pragma once

#include <string_view>

#include "engine/scene/Text.h"
#include "engine/time/Task.h"
#include "shell/Context.h"

namespace zumbalo::menus {

/// A text that pulses as it changes, and shrinks to fit its room. Its origin is the middle of its left edge.
class BumpText : public engine::Group {
public:
  BumpText(shell::Context& context, engine::Group& parent, shell::Charset charset, engine::Vec2 place, double width);

  void setText(std::string_view value);
  void bumpValue(std::string_view value);
  engine::Color& color() { return text.color; }

private:
  engine::Clock& clock;
  engine::Text text;
  double room;
  engine::Task trans;
};

}  // namespace zumbalo::menus
