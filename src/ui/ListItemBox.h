#pragma once

#include <optional>
#include <string>

#include "engine/events/Dispatcher.h"
#include "engine/scene/Group.h"
#include "engine/time/Task.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

class ListItemBox;
class ScrollPane;

/// A box of a list has been tapped.
struct UserSelect {
  static constexpr engine::EventId id{"onScopeEvent", "userSelect"};
  std::string_view uid;
  ListItemBox& target;
};

/// The base of a horizontal list's thumbnails. A tap selects the box, and a sideways drag scrolls its list instead.
/// A box that stands for a player holds a `Photo`.
class ListItemBox : public shell::Poolable {
public:
  static constexpr engine::Millis shiftDelay = 80ms;
  static constexpr engine::Millis shiftTime = 300ms;

  ListItemBox(shell::Context& services, engine::Dispatcher& events);
  virtual ~ListItemBox() = default;

  virtual void show(ScrollPane& disp, const engine::Pose& pose = {});
  /// It stays in its list, unseen, and goes back to its pool if it has one.
  virtual void hide();
  /// Slides one place to the left, and takes no touch on the way.
  void leftShift();

  engine::Group group{engine::hidden};
  std::string uid;
  double xInit = 0;
  double yInit = 0;
  double width = 80;
  double xPad = 15;
  bool isActive = false;
  bool isTouchEnabled = false;

protected:
  /// What a tap does. Unless overridden it sends `UserSelect`.
  virtual void select();

  shell::Context& context;
  engine::Dispatcher& scope;

private:
  bool touch(const engine::Touch& touch);

  ScrollPane* list = nullptr;
  std::optional<int> finger;  ///< The one that came down on the box. No other selects it.
  engine::Subscription lifts;
  engine::Task shift;
};

}  // namespace zumbalo::ui
