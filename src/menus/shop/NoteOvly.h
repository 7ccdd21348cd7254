#pragma once

#include "menus/shop/BuyButton.h"
#include "menus/shop/ShopOvly.h"

namespace zumbalo::menus {

/// The shop's small overlay: an icon, a few lines beside it and one button.
class NoteOvly : public ShopOvly {
public:
  NoteOvly(DashboardGroup& menus, std::string_view iconName, std::string_view text);

protected:
  engine::Image icon;
  engine::Text desc;
  BuyButton button;
};

}  // namespace zumbalo::menus
