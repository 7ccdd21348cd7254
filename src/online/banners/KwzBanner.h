#pragma once

#include <optional>
#include <string>

#include "online/banners/KwzLandscape.h"
#include "shell/Base.h"

namespace zumbalo::online {

/// A house banner has begun to slide in. Sent on `app`.
struct AnimBannerIn {
  static constexpr engine::EventId id{"onAppEvent", "animBannerIn"};
  std::string_view pos;  ///< The edge of the screen.
  double height;
  engine::Millis time;
};

/// An animated banner for the maker's flying-bird game. It slides up into the bottom edge when a network's banner
/// fails. It is placed by the middle of its top edge, in a `disp` with its origin at the top left of the screen.
class KwzBanner : public shell::Base {
public:
  KwzBanner(shell::Context& services, engine::Group& disp, std::optional<std::string> url);

  void show(const engine::Pose& pose = {}) override;
  void hide() override;
  void animIn();
  void animOut(engine::Millis time = 500ms);

private:
  engine::Container window;
  KwzLandscape landscape{context, window};
  engine::Task scrolling;
  engine::Subscription failures;
};

}  // namespace zumbalo::online
