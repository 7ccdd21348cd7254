#include "app/debug/Debugger.h"

#include "shell/AppEvents.h"
#include "shell/Context.h"

namespace zumbalo::app {

Debugger::Menu::Menu(shell::Context& context)
    : group(context.engine.stage, context.clock, context.engine.touches,
            {.size = context.globals.contentSize(),
             .scrollsVertically = true,
             .bottomPadding = 60,
             .background = engine::colors::dim},
            {.x = context.globals.sW, .y = context.globals.sH}),
      scope(context.engine.trace),
      start(context, group.content, "START", {120, 50}, {context.globals.sW, 50}),
      clearData(context, group.content, "CLEAR DATA", {160, 50}, {context.globals.sW, 120}),
      firstPlay(context, group.content, "First Play", {160, 50}, {context.globals.sW, 230}),
      unlockSpecials(context, group.content, scope, {context.globals.sW, 340}) {}

Debugger::Debugger(shell::Context& services) : context(services) {
  menu.emplace(context);
  menu->start.group.onTouch([this](const engine::Touch& touch) { return touchStart(touch); });
  menu->clearData.onPress([this] { clearData(); });
  menu->firstPlay.onPress([this] { setFirstPlay(!context.globals.firstPlay); });
  listeners += menu->scope.on<ClearData>([this] { setFirstPlay(true); });
  listeners += context.app.on<shell::DebuggerStart>([this] { removeSelf(); });
}

bool Debugger::touchStart(const engine::Touch& touch) {
  if (touch.began()) {
    // The finger stays with the button, or it would lift on whatever the game has put there by then.
    context.engine.touches.takeOver(touch.id, menu->start.group);
    context.app.send(shell::DebuggerStart{});
  }
  return true;
}

void Debugger::clearData() {
  context.data.clearUser();
  menu->scope.send(ClearData{});
}

void Debugger::setFirstPlay(bool isOn) {
  context.globals.firstPlay = isOn;
  menu->firstPlay.setLit(isOn);
}

/// Runs inside START's own touch handler, so the menu only leaves the screen now and dies once the touch is done.
void Debugger::removeSelf() {
  listeners.clear();
  menu->group.removeFromParent();
  removal = context.clock.after(0ms, [this] { menu.reset(); });
}

}  // namespace zumbalo::app
