#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "ui/Button.h"

namespace zumbalo::menus {

/// The frames of a tab, less their folder "social/".
struct TabLook {
  std::string_view bkgr;
  std::string_view icon;
};

/// A tab of the scores panel. It lights up by hiding its plate, behind which the panel has a lit tab painted.
class Tab : public ui::Button {
public:
  bool isEnabled() const { return !bkgr.isVisible; }

protected:
  /// `home` is the middle of its bottom edge.
  Tab(shell::Context& services, engine::Group& disp, const TabLook& look, engine::Vec2 home);

  engine::Image bkgr;
  engine::Image icon;
};

/// The tab of one view. Its icon is plain while it is off.
class ModeTab : public Tab {
public:
  ModeTab(shell::Context& services, engine::Group& disp, const TabLook& look, engine::Vec2 home);

  void toggle(bool select);

private:
  engine::FrameRef iconOn;
  engine::FrameRef iconOff;
};

/// A tab with a single icon, which goes on and off by turns.
class AllButton : public Tab {
public:
  AllButton(shell::Context& services, engine::Group& disp, const TabLook& look, engine::Vec2 home)
      : Tab(services, disp, look, home) {}

  void toggle(bool forceOff = false) { bkgr.isVisible = forceOff || isEnabled(); }
};

}  // namespace zumbalo::menus
