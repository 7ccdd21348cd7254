/*
 * Builds a still landscape with its play layer, shows it at Init and brings in the dim screen when
 * a frenzy starts.
 */
#include "gameplay/StaticBackground.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {

StaticBackground::StaticBackground(shell::Context& context, Scope& scope)
    : group(scope.group, engine::hidden),
      front(scope.group),
      bkgr(group, context.image("Images/background.png", engine::Size{792, 460})),
      screen(context, group, scope),
      gnd(fogr, context.sprites.frame("landscape/layer0-branch"), {.y = 120}) {
  // `fogr` is built without a parent and joins last, after the picture and the dim screen.
  group.insert(fogr);
  listeners += scope.on<Init>([this] { show(); });
  listeners += scope.on<StartFruitFrenzy>([this] {
    if (!screen.isVisible()) screen.animScreenIn();
  });
}

}  // namespace zumbalo::gameplay
