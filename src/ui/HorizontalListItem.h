#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Group.h"
#include "engine/time/Task.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

class ScrollPane;

/// The base of a vertical list's rows, which come from a pool: `rows.show(sv, engine::Pose{.x = 150, .y = 25})`.
/// A row hides with the list that it is in, and then goes back to its pool.
class HorizontalListItem : public shell::Poolable {
public:
  explicit HorizontalListItem(shell::Context& services) : context(services) {}
  virtual ~HorizontalListItem() = default;

  void show(ScrollPane& disp, const engine::Pose& pose = {});
  virtual void hide();
  void animIn(ScrollPane& disp, const engine::Pose& pose = {}) { show(disp, pose); }
  void animOut(engine::Millis time = 500ms);

  engine::Group group{engine::hidden};
  bool isActive = false;

protected:
  /// What the row says, for the log.
  virtual std::string_view name() const = 0;

  shell::Context& context;

private:
  engine::Subscription listHidden;
  engine::Task pendingHide;
};

}  // namespace zumbalo::ui
