/*
 * Builds a row from an optional background and a checkbox, and times its coming and going:
 * animIn() shows it at once but holds touch back for 500 ms, and animOut() hides it after the same
 * delay.
 */
#include "menus/rewards/InviteListItem.h"

#include "shell/Context.h"
#include "ui/Press.h"

namespace zumbalo::menus {
namespace {

constexpr auto animTime = 500ms;
constexpr engine::Setup atLeftEdge{.anchor = engine::anchors::left};

}  // namespace

InviteListItem::InviteListItem(shell::Context& services, engine::Group& disp, std::string_view bkgrName,
                               engine::Vec2 home)
    : Base(services, disp),
      bkgr(group, bkgrName.empty() ? nullptr : context.sprites.frame(fmt::format("social/{}", bkgrName)), atLeftEdge),
      checkbox(group, context.sprites.frame("social/icon-checkbox-invite"), atLeftEdge) {
  xInit = home.x;
  yInit = home.y;
  group.onTouch(ui::pressHandler(isTouchEnabled, [] {}));
}

void InviteListItem::animIn() {
  show();
  isTouchEnabled = false;
  // Both methods keep their delay in this one task, as a row is either arriving or leaving.
  trans = context.clock.after(animTime, [this] { isTouchEnabled = true; });
}

void InviteListItem::animOut() {
  trans = context.clock.after(animTime, [this] { hide(); });
}

}  // namespace zumbalo::menus
