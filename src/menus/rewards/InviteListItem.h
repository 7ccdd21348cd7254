#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "shell/Base.h"

namespace zumbalo::menus {

/// A row with a checkbox, for a list of friends to invite. It is placed by its left edge.
class InviteListItem : public shell::Base {
public:
  /// `bkgrName` is a frame of the folder "social/", or empty for no background.
  InviteListItem(shell::Context& services, engine::Group& disp, std::string_view bkgrName = {}, engine::Vec2 home = {});

  void animIn();
  void animOut();

private:
  engine::Image bkgr;
  engine::Image checkbox;
};

}  // namespace zumbalo::menus
