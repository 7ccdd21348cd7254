/*
 * Lays out the icon, text and button, and leaves it to the derived overlays to handle presses and
 * choose the event that opens them.
 */
#include "menus/shop/NoteOvly.h"

#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {

NoteOvly::NoteOvly(DashboardGroup& menus, std::string_view iconName, std::string_view text)
    : ShopOvly(menus, "bkgr-item-desc"),
      icon(group, recordIcon(context, iconName), {.x = -84, .y = -18, .scl = 1.5}),
      desc(group, shopFont(context, 12), text, {.width = 150, .align = engine::Align::Centre}, {.x = 34, .y = -20}),
      button(context, group, 15, {.y = 44, .scl = 0.8}) {}

}  // namespace zumbalo::menus
