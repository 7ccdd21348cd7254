/*
 * Puts one cached image on the stage and reports its life to a listener. `showAd` takes the image
 * with its pixels, and the animated ways in go through it before they start a tween. The ways out
 * end in `hide`, which gives the pixels back and forgets both the image and the listener. An
 * animated showing tells Shown, ShowBegan and ShowEnded, and an animated closing HideBegan,
 * HideEnded and Hidden. The image still belongs to the cache; `activeAd` just points at it.
 */
#include "online/house/CustomInterstitial.h"

#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::online {
namespace {

constexpr auto animTime = 500ms;
constexpr auto hideAfterLink = 100ms;
constexpr double closeBtnMargin = 18;

}  // namespace

CustomInterstitial::CustomInterstitial(shell::Context& services)
    : ImageDownloader(services, Pixels::WhileTaken),
      group(services.engine.stage, engine::hidden),
      screen(group, {services.globals.dW + 50, services.globals.dH + 100}, {.fill = engine::colors::dim}),
      closeBtn(services, group) {
  screen.onTouch(ui::pressHandler(isTouchEnabled, [this] { animScaleOut(); }));
  closeBtn.onPress([this] { animScaleOut(); });
}

bool CustomInterstitial::showAd(Showing showing, const engine::Pose& pose) {
  // While an ad is on screen nothing is taken, so no second image gets its pixels decoded.
  HouseImage* image = activeAd == nullptr ? takeCached(showing.filename) : nullptr;
  if (image == nullptr) return false;

  activeAd = image;
  group.showAt({}, showing.position);
  group.toFront();
  screen.showAt({});
  group.insert(*image);
  image->showAt(pose);
  isTouchEnabled = true;
  // Stored before the first phase is told, or the listener would miss it.
  listener = std::move(showing.listener);
  tell(Phase::Shown);
  return true;
}

bool CustomInterstitial::animScaleIn(Showing showing) {
  return animIn(std::move(showing), {.scl = engine::tinyScale}, engine::ease::outBack);
}

bool CustomInterstitial::animFadeIn(Showing showing) {
  return animIn(std::move(showing), {.alpha = 0}, engine::ease::linear);
}

void CustomInterstitial::animScaleOut() { animOut({.scl = engine::tinyScale}, engine::ease::inBack); }

void CustomInterstitial::animFadeOut() { animOut({.alpha = 0}, engine::ease::linear); }

void CustomInterstitial::hide() {
  if (activeAd == nullptr) return;
  trans.cancel();
  screenTrans.cancel();
  // The image and the listener are both let go before the listener is called. It may thus show the
  // next ad from inside Hidden, and a repeated `hide` returns early, so Hidden is told once for an
  // ad.
  HouseImage& shown = *std::exchange(activeAd, nullptr);
  shown.isVisible = false;
  shown.dropPixels();
  isTouchEnabled = false;
  group.isVisible = false;
  closeBtn.hide();
  if (const auto last = std::exchange(listener, nullptr)) last(Phase::Hidden);
}

void CustomInterstitial::clearCached() {
  // The base call destroys the image that `activeAd` points at.
  hide();
  ImageDownloader::clearCached();
}

bool CustomInterstitial::touch(HouseImage& image, const engine::Touch& finger) {
  if (!isTouchEnabled) return false;
  // Later parts of a touch are taken but do nothing; its beginning is what counts as a tap.
  if (!finger.began()) return true;

  // Stops a second tap, on the image or on the dimmed screen, from starting another animation over
  // this one.
  isTouchEnabled = false;
  closeBtn.isTouchEnabled = false;
  // The dip takes 50 + 200 ms, then the link opens, and 100 ms later the ad is hidden: 350 ms from
  // tap to Hidden.
  trans = animClick(image)
              .then([this, &image] {
                tell(Phase::OpenUrl);
                openLinkOf(image);
              })
              .wait(hideAfterLink)
              .then([this] { hide(); });
  // Told after `trans` is set, so that a listener which hides the ad in answer also cancels the
  // pending link.
  tell(Phase::Clicked);
  return true;
}

bool CustomInterstitial::animIn(Showing showing, const engine::Pose& from, engine::Easing easing) {
  if (!showAd(std::move(showing), from)) {
    tell(Phase::Error);
    return false;
  }

  // `showAd` has just enabled touches; they wait until the ad has fully come in.
  isTouchEnabled = false;
  // One target serves both ways in, since `from` differs from it just in scale or in alpha.
  trans = context.clock.tween(*activeAd).to({.scl = 1, .alpha = 1}, animTime, easing).then([this] {
    isTouchEnabled = true;
    showCloseButton();
    tell(Phase::ShowEnded);
  });
  animScreenIn();
  tell(Phase::ShowBegan);
  return true;
}

void CustomInterstitial::animOut(const engine::Pose& to, engine::Easing easing) {
  if (activeAd == nullptr) return;
  isTouchEnabled = false;
  closeBtn.hide();
  trans = context.clock.tween(*activeAd).to(to, animTime, easing).then([this] {
    tell(Phase::HideEnded);
    hide();
  });
  animScreenOut();
  tell(Phase::HideBegan);
}

void CustomInterstitial::animScreenIn() {
  screen.alpha = 0;
  screenTrans = context.clock.tween(screen).to({.alpha = 1}, animTime);
}

void CustomInterstitial::animScreenOut() { screenTrans = context.clock.tween(screen).to({.alpha = 0}, animTime); }

/// On the image's top right corner, or as near to it as is on the screen.
void CustomInterstitial::showCloseButton() {
  // The corner is converted into the group's space, since the group may stand anywhere. With the
  // group at the middle of a screen 320 wide, the limit is 160 - 18 = 142, so an image 300 wide
  // gets its button at 142 and not at 150.
  const engine::Vec2 limit = group.contentToLocal({context.globals.dW - closeBtnMargin, closeBtnMargin});
  closeBtn.show({.x = std::min(activeAd->width() / 2, limit.x), .y = std::max(-activeAd->height() / 2, limit.y)});
}

void CustomInterstitial::tell(Phase phase) const {
  // A copy, since the listener may hide the ad, which forgets it.
  if (const auto current = listener) current(phase);
}

}  // namespace zumbalo::online
