/*
 * Gives the development menu's buttons one shared look, and changes fill and text color together
 * so that the label stands out in both states.
 */
#include "app/debug/DebugButton.h"

#include "shell/Context.h"

namespace zumbalo::app {
namespace {

constexpr engine::Color litColor{0.2, 0.2, 0.8};

}  // namespace

DebugButton::DebugButton(shell::Context& services, engine::Group& disp, std::string_view text, engine::Size size,
                         engine::Vec2 home)
    : ButtonRect(services, disp,
                 {.text = text,
                  .size = size,
                  .font = services.globals.fontChoice,
                  .fontSize = 22,
                  .strokeWidth = 0,
                  .cornerRadius = 10},
                 home) {
  // The options above name no fill or text color, so the button gets its first ones here, before
  // it shows.
  setLit(false);
  Button::show();
}

void DebugButton::setLit(bool isLit) {
  bkgr.fill = isLit ? litColor : engine::colors::white;
  txt.color = isLit ? engine::colors::white : engine::colors::black;
}

}  // namespace zumbalo::app
