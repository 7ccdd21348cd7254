#pragma once

#include <optional>

#include "app/logos/WordMark.h"
#include "ui/widgets/LoadCircleText.h"

namespace zumbalo::app {

/// The maker's logo. It plays its word mark, covers the wait for the sync and the game scene, and then irises out.
/// While it is up it keeps every touch from what lies behind. A start that is stopped leaves it up for good.
class VelmoraLogo {
public:
  explicit VelmoraLogo(shell::Context& services);

private:
  /// All that is drawn. It goes, with its textures, when the iris has closed.
  struct Picture {
    explicit Picture(shell::Context& context);

    engine::Group group;
    engine::Image bkgr;
    engine::Group mark{group};
    WordMark wordMark;
    ui::LoadCircleText loadCircleText;
  };

  void animBegin();
  void onLogoShown();
  void onGameLoaded();
  void dropIndicator(std::function<void()> onComplete = {});
  void makeRoomForUpdate();
  void animOut();

  shell::Context& context;
  std::optional<Picture> picture;
  bool isServerDone = false;
  engine::Task trans;
  engine::Task hiding;
  engine::Task updateBuffer;  ///< Runs while the indicator is too new to be taken away without flashing.
  engine::Tasks sounds;
  bool isActive = false;
  engine::Listeners listeners;
};

}  // namespace zumbalo::app
