/*
 * Gives a shelf its scrolling area, mask and background, 408 wide on a tall screen and 320
 * otherwise.
 */
#include "menus/shop/ShopList.h"

#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {

// The base is built before the dashboard member is set, so its arguments come from menus.
ShopList::ShopList(DashboardGroup& menus, engine::Group& board, std::string_view art, double rPad)
    : ScrollView(menus.context, board,
                 {.width = menus.context.globals.isTall ? 408 : 320,
                  .height = 90,
                  .rPad = rPad,
                  .mask = fmt::format("Images/mask-{}{}.png", art, wideSuffix(menus.context))}),
      dashboard(menus),
      bkgr(group, shopFrame(context, art, wideSuffix(context))) {}

}  // namespace zumbalo::menus
