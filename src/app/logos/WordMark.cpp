/*
 * Builds an emblem and a row of letter images, all transparent at first, and plays their entrance.
 * The constructor loads the sheet and lays out the row; the animation then starts its tweens
 * together, staggered by waits, and a single timer reports the end.
 */
#include "app/logos/WordMark.h"

#include "shell/Context.h"

namespace zumbalo::app {
namespace {

namespace ease = engine::ease;

constexpr std::string_view name = "Velmora";
constexpr double logoY = 40;
constexpr double rowY = 80;
constexpr double letterOverlap = 9;

constexpr double hopHeight = 50;
constexpr auto logoFadeTime = 350ms;
constexpr auto riseTime = 200ms;
constexpr auto fallTime = 700ms;

constexpr double letterRise = 50;
constexpr auto lettersDelay = 400ms;
constexpr auto letterGap = 50ms;
constexpr auto letterTime = 500ms;
constexpr auto restTime = 10ms;

}  // namespace

WordMark::WordMark(shell::Context& services, engine::Group& disp)
    : clock(services.clock),
      logo(disp, nullptr, {.y = logoY, .alpha = 0, .anchor = engine::anchors::bottom}),
      txt(disp, {.y = rowY}) {
  // A loader of its own, because the app's would keep the atlas for the whole run.
  shell::Sprites sprites{services.engine, services.log};
  // Must come before the first frame is asked for, so the emblem is constructed without an image.
  sprites.loadSheet("vmlogo", shell::utilsAssets);

  logo.setImage(sprites.frame("logo"));
  double pen = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const engine::Setup place{.x = pen, .y = letterRise, .alpha = 0, .anchor = engine::anchors::bottomLeft};
    // Neighbours overlap by 9 units: after a letter 40 wide at 0, the next starts at 31.
    pen += letters.emplace_back(txt, sprites.frame(name.substr(i, 1)), place).width() - letterOverlap;
  }
  // Centring needs the full width, so it waits for the last letter.
  txt.x = -txt.width() / 2;
}

void WordMark::animIn(std::function<void()> onComplete) {
  animations += clock.tween(logo).to({.alpha = 1}, logoFadeTime);
  animations += clock.tween(logo)
                    .to({.y = logoY - hopHeight}, riseTime, ease::outCubic)
                    .to({.y = logoY}, fallTime, ease::outBounce);

  engine::Millis delay = lettersDelay;
  for (engine::Image& letter : letters) {
    // Added before use: the first letter waits 450 ms, the seventh 750 ms.
    delay += letterGap;
    animations += clock.tween(letter).wait(delay).to({.alpha = 1}, letterTime);
    animations += clock.tween(letter).wait(delay).to({.y = 0}, letterTime, ease::outBack);
  }
  // For seven letters this is 750 + 500 + 10 = 1260 ms, past the emblem's 900 ms hop.
  animations += clock.after(delay + letterTime + restTime, std::move(onComplete));
}

}  // namespace zumbalo::app
