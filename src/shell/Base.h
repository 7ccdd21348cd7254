#pragma once

#include <functional>
#include <optional>

#include "engine/events/Dispatcher.h"
#include "engine/scene/Group.h"
#include "engine/time/Task.h"
#include "shell/Pool.h"

namespace zumbalo::shell {

class Base;
class Context;

/// Tells the objects inside something that it has been shown.
struct ScopeShow {
  static constexpr engine::EventId id{"onScopeEvent", "show"};
  Base* target = nullptr;
};

/// Tells the objects inside something that it has been hidden.
struct ScopeHide {
  static constexpr engine::EventId id{"onScopeEvent", "hide"};
  Base* target = nullptr;
};

/// How one of `Base`'s animations runs. Each has its own default time and easing.
struct Animation {
  engine::Pose from;  ///< What an in-animation shows it at first.
  engine::Pose to;    ///< Where a slide or a move ends, or the scale at which a scale-in does.
  std::optional<engine::Millis> time;
  engine::Millis delay{};
  engine::Easing ease = nullptr;
  bool noHide = false;  ///< An out-animation leaves it shown.
  std::function<void()> onComplete;
};

/// An object that owns one group, shows and hides it, and runs one animation on it at a time.
class Base : public Poolable {
public:
  Base(Context& services, engine::Group& disp);
  virtual ~Base() = default;

  virtual void show(const engine::Pose& pose = {});
  /// Moves into another group for this showing. `hide` then leaves it on the stage.
  void showIn(engine::Group& disp, const engine::Pose& pose = {});
  /// Also ends its animation and, if it came from a pool, goes back there.
  virtual void hide();

  void animFadeIn(Animation animation = {});
  void animFadeOut(Animation animation = {});
  void animScaleIn(Animation animation = {});
  void animScaleOut(Animation animation = {});
  void animSlideIn(Animation animation = {});
  void animSlideOut(Animation animation = {});
  void animFadeMoveOut(Animation animation = {});

  virtual void pause();
  virtual void resume();

  engine::Group group;
  /// Carries `ScopeShow` and `ScopeHide` to the objects inside it.
  engine::Dispatcher scopeEvents;
  double xInit = 0;
  double yInit = 0;
  bool isActive = false;
  bool isTouchEnabled = false;
  bool isPaused = false;

protected:
  Context& context;
  engine::Task trans;

private:
  void animateIn(Animation animation, const engine::Pose& target, engine::Easing usualEase);
  void animateOut(Animation animation, const engine::Pose& target, engine::Easing usualEase);
  engine::Tween tweenTo(const engine::Pose& target, const Animation& animation, engine::Easing usualEase);

  bool addDisp = false;
};

}  // namespace zumbalo::shell
