/*
 * A full-size touch area fades in on ShowTitle together with the title, and a press on it fades
 * the screen out and announces TitleScreenTouch.
 */
#include "gameplay/title/TitleScreen.h"

#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::gameplay {
namespace {

constexpr auto leaveTime = 350ms;

}  // namespace

TitleScreen::TitleScreen(shell::Context& services, Scope& gameScope, engine::AdsLibrary& ads)
    : Base(services, gameScope.group),
      scope(gameScope),
      touchArea(group, context.globals.contentSize(), {.fill = engine::colors::hitArea}),
      showing(scope.on<ShowTitle>([this] { animFadeIn(); })),
      title(context, group, scope, ads) {
  group.onTouch(ui::pressHandler(isTouchEnabled, [this] { leave(); }));
}

void TitleScreen::leave() {
  animFadeOut({.time = leaveTime});
  // Title shrinks in the time given here, and the dashboard shows its menus on the same event. The
  // delay holds back buttons that pop in through followBoard.
  scope.send(TitleScreenTouch{.time = leaveTime, .delay = leaveTime});
  context.play(shell::Sfx::Click);
}

}  // namespace zumbalo::gameplay
