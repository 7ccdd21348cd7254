/*
 * Builds an upgrade's thumbnail as one group of plate, level text, icon and two corner shines. The
 * level text starts empty, for the tile's owner to fill.
 */
#include "menus/shop/UpgradeTile.h"

#include "menus/shop/ShopLook.h"

namespace zumbalo::menus {

UpgradeTile::UpgradeTile(shell::Context& context, engine::Group& parent, const shell::UpgradeRecord& upgrade,
                         const engine::Setup& setup)
    : Group(parent, setup),
      bkgr(*this, recordTile(context, "thumb-bkgr-upg-", upgrade.color)),
      levelTxt(*this, shopFont(context, 12), "", {.color = upgrade.textColor}, {.y = levelY}),
      icon(*this, recordIcon(context, upgrade.spr.img), {.x = upgrade.spr.x, .y = iconY + upgrade.spr.y}),
      shineUL(*this, shopFrame(context, "thumb-bkgr-upg-shine-ul"), {.x = -19, .y = -23}),
      shineBR(*this, shopFrame(context, "thumb-bkgr-upg-shine-br"), {.x = 19, .y = 23}) {
  fitIcon(icon);
}

void UpgradeTile::fitIcon(engine::Image& picture) {
  // With iconRoom among the candidates the scale can't pass 1: an 88 by 60 picture gets 44 / 88 =
  // 0.5, a 30 by 20 one 44 / 44 = 1.
  picture.setScale(iconRoom / std::max({picture.width(), picture.height(), iconRoom}));
}

}  // namespace zumbalo::menus
