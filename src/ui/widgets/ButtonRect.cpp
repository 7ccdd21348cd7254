/*
 * Draws a button from the values of a look alone, with the label made after the rectangle and
 * fitted to its width.
 */
#include "ui/widgets/ButtonRect.h"

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr double labelMargin = 4;

}  // namespace

ButtonRect::ButtonRect(shell::Context& services, engine::Group& disp, const ButtonRectLook& look, engine::Vec2 home)
    : Button(services, disp, home),
      bkgr(group, look.size,
           {.fill = look.bgColor,
            .stroke = look.strokeColor,
            .strokeWidth = look.strokeWidth,
            .cornerRadius = look.cornerRadius}),
      txt(group, context.font(look.font, look.fontSize), look.text,
          {.color = look.textColor, .align = engine::Align::Centre}) {
  // A width of 120 leaves 112 for the text, with 4 free at each side.
  txt.fitWidth(look.size.width - 2 * labelMargin);
}

}  // namespace zumbalo::ui
