#pragma once

#include "engine/scene/Shape.h"
#include "online/house/ImageDownloader.h"
#include "ui/widgets/CloseButtonCircle.h"

namespace zumbalo::online {

/// The house interstitial: one cached image over the dimmed screen. A tap on it opens its link; any other closes it.
class CustomInterstitial : public ImageDownloader {
public:
  enum class Phase { Shown, ShowBegan, ShowEnded, Clicked, OpenUrl, HideBegan, HideEnded, Hidden, Error };

  struct Showing {
    std::string filename;  ///< Empty: any cached image.
    engine::Vec2 position;
    std::function<void(Phase)> listener;
  };

  explicit CustomInterstitial(shell::Context& services);

  /// Each of these three tells whether there was an image to show. There is none while an ad is on screen.
  bool showAd(Showing showing, const engine::Pose& pose = {});
  bool animScaleIn(Showing showing);
  bool animFadeIn(Showing showing);

  void animScaleOut();
  void animFadeOut();
  void hide();
  void clearCached() override;

private:
  bool touch(HouseImage& image, const engine::Touch& finger) override;
  bool animIn(Showing showing, const engine::Pose& from, engine::Easing easing);
  void animOut(const engine::Pose& to, engine::Easing easing);
  void animScreenIn();
  void animScreenOut();
  void showCloseButton();
  void tell(Phase phase) const;

  engine::Group group;
  engine::Rect screen;
  ui::CloseButtonCircle closeBtn;
  HouseImage* activeAd = nullptr;
  std::function<void(Phase)> listener;
  bool isTouchEnabled = false;
  engine::Task trans;
  engine::Task screenTrans;
};

}  // namespace zumbalo::online
