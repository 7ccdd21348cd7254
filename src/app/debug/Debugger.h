#pragma once

#include <optional>

#include "app/debug/UnlockSpecialsSelect.h"
#include "engine/ScrollWidget.h"

namespace zumbalo::app {

/// The development menu, which the gate opens in place of the game outside production. It is up until START.
class Debugger {
public:
  explicit Debugger(shell::Context& services);

private:
  struct Menu {
    explicit Menu(shell::Context& context);

    engine::ScrollWidget group;
    engine::Dispatcher scope;
    DebugButton start;
    DebugButton clearData;
    DebugButton firstPlay;
    UnlockSpecialsSelect unlockSpecials;
  };

  bool touchStart(const engine::Touch& touch);
  void clearData();
  void setFirstPlay(bool isOn);
  void removeSelf();

  shell::Context& context;
  std::optional<Menu> menu;
  engine::Task removal;
  engine::Listeners listeners;
};

}  // namespace zumbalo::app
