#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "shell/documents/ShopConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::menus {

/// An upgrade's thumbnail, as both its row and its overlay show it.
class UpgradeTile : public engine::Group {
public:
  static constexpr double iconY = -10;
  static constexpr double iconRoom = 44;
  static constexpr double levelY = 23;

  UpgradeTile(shell::Context& context, engine::Group& parent, const shell::UpgradeRecord& upgrade,
              const engine::Setup& setup = {});

  /// Shrinks a picture that is larger than a tile has room for.
  static void fitIcon(engine::Image& picture);

  engine::Image bkgr;
  engine::Text levelTxt;
  engine::Image icon;
  engine::Image shineUL;
  engine::Image shineBR;
};

}  // namespace zumbalo::menus
