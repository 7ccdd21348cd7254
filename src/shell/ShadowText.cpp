/*
 * Draws one string twice from a shared face and style, and keeps both copies equal.
 */
#include "shell/ShadowText.h"

namespace zumbalo::shell {

ShadowText::ShadowText(engine::Group& parent, engine::Typeface& face, std::string_view text,
                       const engine::TextStyle& style, const engine::Setup& setup, engine::Vec2 offset)
    : Group(parent, setup), shadow(*this, face, text, style), front(*this, face, text, style) {
  anchor = setup.anchor.value_or(engine::anchors::centre);
  shadow.color = engine::colors::black;
  // Only the front moves: by default it sits one unit off the shadow on both axes.
  front.setPosition(offset);
}

void ShadowText::setText(std::string_view text) {
  shadow.setText(text);
  front.setText(text);
}

}  // namespace zumbalo::shell
