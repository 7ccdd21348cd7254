/*
 * Draws the configured word twice, first in black and then in front, and fits both copies to the
 * same room.
 */
#include "ui/widgets/LoadText.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr double fontSize = 20;
constexpr double shadowDrop = 2;

engine::Typeface& faceOf(const shell::Context& context) {
  return context.font(context.config().ui.updating.font, fontSize);
}

}  // namespace

LoadText::LoadText(shell::Context& services, engine::Group& disp)
    : Base(services, disp),
      shadow(group, faceOf(context), context.config().ui.updating.text, {.color = engine::colors::black},
             {.y = shadowDrop}),
      front(group, faceOf(context), shadow.text()) {}

void LoadText::fitBox(engine::Size room) {
  shadow.fitBox(room);
  front.fitBox(room);
  // The drop scales with the text: at a scale of 0.5 the shadow lies 1 lower, not 2.
  shadow.y = shadowDrop * front.yScale;
}

}  // namespace zumbalo::ui
