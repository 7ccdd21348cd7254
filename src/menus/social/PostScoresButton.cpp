/*
 * Asks for a score to be posted by sending PostScore with the level held at the time of the press,
 * which is empty if none was set.
 */
#include "menus/social/PostScoresButton.h"

#include "shell/Context.h"

namespace zumbalo::menus {

PostScoresButton::PostScoresButton(shell::Context& services, engine::Group& disp, engine::Dispatcher& scope)
    : ButtonRect(services, disp, {.size = {150, 50}, .bgColor = engine::colors::black, .strokeWidth = 0}, {0, 100}) {
  onPress([this, &scope] {
    // The label changes before the send, so a listener that calls setDefault() during it has the
    // last word.
    action();
    scope.send(PostScore{level});
  });
  serverEvents = context.engine.trace.listen([this](const engine::EventId& event) {
    if (event.name == "onServerEvent") context.log("PostScoresButton >> {}", event.phase);
  });
  setDefault();
  ButtonRect::show();
}

void PostScoresButton::setLabel(std::string_view text) {
  txt.setText(text);
  txt.fitWidth(bkgr.width());
}

}  // namespace zumbalo::menus
