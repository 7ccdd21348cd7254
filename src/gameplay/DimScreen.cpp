#include "gameplay/DimScreen.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr auto fadeTime = 500ms;

}  // namespace

DimScreen::DimScreen(shell::Context& services, engine::Group& landscape, Scope& scope)
    : context(services),
      screen(landscape, context.globals.contentSize(), {.fill = engine::colors::dim}, engine::hidden) {
  listeners += scope.on<Init>([this, &scope] { scope.firstPlay ? animScreenIn() : hide(); });
  listeners += scope.onAny<Finish, EndFruitFrenzy>([this] { animScreenOut(); });
  listeners += scope.on<Pause>([this](auto& event) {
    if (!event.skipMenu || !event.special) return;
    fade.cancel();
    screen.showAt({});
  });
  // A game that is left or retried in the freeze of a special never has the resume that would end it.
  listeners += scope.onAny<Resume, Reset, Exit>([this] { hide(); });
}

void DimScreen::animScreenIn() {
  screen.showAt({.alpha = 0});
  fade = context.clock.tween(screen).to({.alpha = 1}, fadeTime);
}

void DimScreen::animScreenOut() {
  if (isVisible()) fade = context.clock.tween(screen).to({.alpha = 0}, fadeTime).then([this] { hide(); });
}

void DimScreen::hide() {
  fade.cancel();
  screen.isVisible = false;
}

}  // namespace zumbalo::gameplay
