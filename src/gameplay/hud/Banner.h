#pragma once

#include <functional>

#include "engine/events/Dispatcher.h"
#include "engine/scene/Group.h"
#include "engine/time/Clock.h"
#include "shell/Context.h"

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
/// It runs its course whatever becomes of the game.
class Banner {
protected:
  Banner(shell::Context& context, engine::Group& disp);

  /// Runs the whole showing, and calls back once it has hidden again.
  void animIn(const BannerStyle& style, std::function<void()> onGone = {});
  /// Ends a showing at once, with no call back.
  void hide();
  bool isActive() const { return group.isVisible; }

  engine::Group group;
  engine::Task trans;
  engine::Listeners listeners;

private:
  engine::Clock& clock;
  engine::Task fadeIn;
};

}  // namespace zumbalo::gameplay
