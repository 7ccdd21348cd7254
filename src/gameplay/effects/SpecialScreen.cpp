/*
 * Fades a dim sheet over its parent when a pause comes from a special, and out again on Resume.
 */
#include "gameplay/effects/SpecialScreen.h"

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

constexpr auto fadeTime = 150ms;

}  // namespace

SpecialScreen::SpecialScreen(shell::Context& services, engine::Group& disp, Scope& scope)
    : Base(services, disp), bkgr(group, context.globals.contentSize(), {.fill = engine::colors::dim}) {
  listeners += scope.on<Pause>([this](auto& event) {
    if (event.special) animIn();
  });
  listeners += scope.on<Resume>([this] {
    // Resume also follows an ordinary pause, for which this screen never came in.
    if (isActive) animOut();
  });
}

void SpecialScreen::animIn() {
  group.toFront();
  animFadeIn({.time = fadeTime});
}

void SpecialScreen::animOut(std::function<void()> onComplete) {
  // Cleared before the fade, so another Resume meanwhile does not start it again.
  isActive = false;
  animFadeOut({.time = fadeTime, .onComplete = std::move(onComplete)});
}

}  // namespace zumbalo::gameplay
