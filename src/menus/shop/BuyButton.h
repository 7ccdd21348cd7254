#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/documents/ShopConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::menus {

/// The button of the shop's overlays. It says "OK" until it is given a price.
class BuyButton : public engine::Group {
public:
  BuyButton(shell::Context& services, engine::Group& parent, double fontSize, const engine::Setup& setup);

  void setCost(const shell::Cost& cost);

private:
  shell::Context& context;
  engine::Image bkgr;
  engine::Image currency;
  engine::Text caption;
};

}  // namespace zumbalo::menus
