#pragma once

#include <deque>

#include "engine/scene/Group.h"
#include "engine/scene/Text.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

struct TextWrapperLook {
  std::optional<std::string_view> font;  ///< Unset: the app's own.
  double fontSize = 20;
  double lineHeight = 10;
  engine::TextStyle style{.align = engine::Align::Centre};
};

/// A text whose lines lie a fixed way apart, whatever the size of its font. The first is centred on the origin.
class TextWrapper : public engine::Group {
public:
  TextWrapper(const shell::Context& context, engine::Group& disp, std::string_view text,
              const TextWrapperLook& look = {}, const engine::Setup& setup = {});

private:
  std::deque<engine::Text> lines;
};

}  // namespace zumbalo::ui
