#pragma once

#include <functional>

#include "engine/time/Clock.h"
#include "gameplay/Scope.h"

namespace zumbalo::gameplay {

/// Where a banner stands and how it comes and goes. A time of zero leaves that part out.
struct BannerStyle {
  double y = -50;
  engine::Millis zoom = 350ms;
  engine::Millis fadeIn = 350ms;  ///< Beside the zoom.
  engine::Millis hold = 700ms;
  engine::Millis fadeOut = 500ms;
};

/// The base of the announcements in the middle of the screen: a group that zooms in, stays a moment and fades.
/// It goes at once with a game that is dropped.
class Banner {
protected:
  Banner(shell::Context& context, Scope& scope, engine::Group& disp, const BannerStyle& look);

  /// Runs the whole showing, and calls back once it has hidden again.
  void animIn(std::function<void()> onGone = {});
  bool isActive() const { return group.isVisible; }

  engine::Group group;
  engine::Task trans;
  engine::Listeners listeners;

private:
  engine::Clock& clock;
  BannerStyle style;
  engine::Task fadeIn;
};

}  // namespace zumbalo::gameplay
