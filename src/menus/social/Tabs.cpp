/*
 * Builds the tabs of the scores panel from named frames. The plate's visibility is the on and off
 * state itself, which isEnabled() reads back, so there is no separate flag to keep in step.
 */
#include "menus/social/Tabs.h"

#include "shell/Context.h"

namespace zumbalo::menus {
namespace {

engine::FrameRef socialFrame(shell::Context& context, std::string_view name, std::string_view state = {}) {
  return context.sprites.frame(fmt::format("social/{}{}", name, state));
}

}  // namespace

Tab::Tab(shell::Context& services, engine::Group& disp, const TabLook& look, engine::Vec2 home)
    : Button(services, disp, home),
      bkgr(group, socialFrame(context, look.bkgr), {.anchor = engine::anchors::bottom}),
      icon(group, socialFrame(context, look.icon), {.y = -19}) {}

ModeTab::ModeTab(shell::Context& services, engine::Group& disp, const TabLook& look, engine::Vec2 home)
    : Tab(services, disp, look, home),
      iconOn(socialFrame(context, look.icon)),
      iconOff(socialFrame(context, look.icon, "-off")) {
  // Starts unlit, with the plate showing.
  toggle(false);
}

void ModeTab::toggle(bool select) {
  bkgr.isVisible = !select;
  icon.setImage(select ? iconOn : iconOff);
}

}  // namespace zumbalo::menus
