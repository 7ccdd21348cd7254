/*
 * Builds the shared scope; `firstPlay` is copied once, so a later change of the global does not
 * reach it.
 */
#include "gameplay/Scope.h"

#include "shell/Context.h"

namespace zumbalo::gameplay {

Scope::Scope(shell::Context& context)
    : Dispatcher(context.engine.trace),
      group(context.engine.stage, {.x = context.globals.sW, .y = context.globals.sH}),
      firstPlay(context.globals.firstPlay) {
  group.toBack();
}

}  // namespace zumbalo::gameplay
