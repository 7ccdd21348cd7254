#pragma once

#include <cstdint>

#include "engine/scene/Group.h"
#include "engine/scene/Text.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// The base of the small bars that show an amount. A subclass puts its art into the group and places the text on it.
class CurrencyBar {
public:
  CurrencyBar(shell::Context& services, engine::Group& disp, engine::Typeface& face, engine::Vec2 home = {});
  virtual ~CurrencyBar() = default;

  virtual void show(const engine::Pose& pose = {});
  void hide() { group.isVisible = false; }
  void animIn(const engine::Pose& pose = {}) { show(pose); }
  /// Hides it once the time has passed.
  void animOut(engine::Millis time = 500ms);

  /// Changes the amount that is shown, and nothing else. It has no lower bound.
  void toggleCurrency(std::int64_t cost, bool spend) { setValue(spend ? value - cost : value + cost); }

  engine::Group group;

protected:
  virtual void setValue(std::int64_t amount);

  shell::Context& context;
  engine::Text txt;

private:
  engine::Vec2 homePlace;
  std::int64_t value = 0;
  engine::Task hiding;
};

}  // namespace zumbalo::ui
