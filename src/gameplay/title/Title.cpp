/*
 * Two images pop in on ShowTitle and shrink away on TitleScreenTouch, the lower one a little
 * behind the upper both times. When the lower one has gone, the group leaves the scene and the
 * listeners are dropped, so the title plays once.
 */
#include "gameplay/title/Title.h"

#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

namespace ease = engine::ease;

constexpr double titleScale = 1.326;
constexpr double subtitleScale = 1.025;
constexpr auto usualOutTime = 350ms;

}  // namespace

Title::Title(shell::Context& services, engine::Group& disp, Scope& scope, engine::AdsLibrary& ads)
    : context(services),
      group(disp, engine::hidden),
      title(group, context.image("Images/title-zumbalo.png", engine::Size{256, 82}),
            {.y = 40, .anchor = engine::anchors::bottom}),
      subtitle(group, context.image("Images/title-vantorelle.png", engine::Size{256, 35}),
               {.y = 30, .anchor = engine::anchors::top}) {
  listeners += scope.on<ShowTitle>([this, &ads] {
    animIn();
    // The menus that come next ask the library whether it has a video.
    if (context.config().ads.vungle.isActive) ads.setCurrentProvider(engine::AdProvider::Vungle);
  });
  listeners += scope.on<TitleScreenTouch>([this](auto& event) { animOut(event.time.value_or(usualOutTime)); });
}

void Title::animIn() {
  group.isVisible = true;
  // Both start tiny at once, because the subtitle waits 150 ms before it grows and would stand
  // there at full size until then.
  title.setScale(engine::tinyScale);
  subtitle.setScale(engine::tinyScale);
  titleTrans = context.clock.tween(title).to({.scl = titleScale}, 500ms, ease::outBack);
  subtitleTrans = context.clock.tween(subtitle).wait(150ms).to({.scl = subtitleScale}, 400ms, ease::outCubic);
}

void Title::animOut(engine::Millis time) {
  constexpr engine::Pose gone{.scl = engine::tinyScale};
  titleTrans = context.clock.tween(title).to(gone, time, ease::inBack);
  // The subtitle ends last, so the clean-up hangs on it: at the usual 350 ms the title is gone
  // after 350 ms and the subtitle after 450.
  subtitleTrans = context.clock.tween(subtitle).wait(100ms).to(gone, time, ease::inBack).then([this] { hide(); });
}

void Title::hide() {
  group.removeFromParent();
  // TitleScreenTouch is sent again when a game is left for the menu; without listeners, that
  // starts no tween here.
  listeners.clear();
}

}  // namespace zumbalo::gameplay
