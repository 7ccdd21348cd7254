/*
 * Splits a text at its newlines and stacks one text object per line, `lineHeight` apart; an empty
 * text makes no lines.
 */
#include "ui/widgets/TextWrapper.h"

#include "shell/Context.h"

namespace zumbalo::ui {

TextWrapper::TextWrapper(const shell::Context& context, engine::Group& disp, std::string_view text,
                         const TextWrapperLook& look, const engine::Setup& setup)
    : Group(disp, setup) {
  context.log("TextWrapper >> new text {}", text);
  if (text.empty()) return;

  engine::Typeface& face = context.font(look.font.value_or(context.globals.fontChoice), look.fontSize);
  // The bound includes size() so that a trailing newline still yields an empty last line: "a\n"
  // gives "a" and "".
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const engine::Setup place{.y = static_cast<double>(lines.size()) * look.lineHeight};
    lines.emplace_back(*this, face, text.substr(start, end - start), look.style, place);
    start = end + 1;
  }
}

}  // namespace zumbalo::ui
