#pragma once

#include <deque>

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"

namespace zumbalo::engine {
class Clock;
}

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::menus {

/// What a locked upgrade shows in place of its icon: a question mark by turns with each icon that it might be hiding.
class LockedCycle {
public:
  LockedCycle(shell::Context& context, engine::Group& parent);

  /// `index` is the row's place in its list, which keeps the rows out of step.
  void animLocked(int index);
  void stop();

private:
  void showQuestion();
  void showIcon();

  engine::Clock& clock;
  engine::Group group;
  engine::Image question;
  std::deque<engine::Image> lockedIcons;  ///< Of the upgrades that were locked when the menu was built.
  std::size_t next = 0;
  engine::Task lockedTrans;
};

}  // namespace zumbalo::menus
