#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Text.h"

namespace zumbalo::shell {

/// A text over a black copy of itself. The two are anchored as one block, at its centre unless the setup says.
class ShadowText : public engine::Group {
public:
  /// `offset` is that of the text from its shadow.
  ShadowText(engine::Group& parent, engine::Typeface& face, std::string_view text, const engine::TextStyle& style = {},
             const engine::Setup& setup = {}, engine::Vec2 offset = {-1, -1});

  void setText(std::string_view text);
  const std::string& text() const { return front.text(); }
  void setFillColor(const engine::Color& color) { front.color = color; }

private:
  engine::Text shadow;
  engine::Text front;
};

}  // namespace zumbalo::shell
