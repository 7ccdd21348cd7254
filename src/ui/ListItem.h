#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "engine/time/Task.h"
#include "shell/ShadowText.h"
#include "shell/documents/ShopConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

struct ListItemLook {
  std::string_view icon;  ///< The frame is "menus/icon-" and this.
  std::string_view text;  ///< The label of a pack that has none.
  std::string_view font = "ArialRoundedMTBold";
  std::optional<double> fontSize;  ///< Wins over the pack's.
};

/// The base of a shop panel's rows: a pack's icon, label and promotion, and a button that buys it for diamonds.
class ListItem {
public:
  ListItem(shell::Context& services, engine::Group& disp, const shell::PackRecord& pack, const ListItemLook& look);
  virtual ~ListItem() = default;

  void show(const engine::Pose& pose = {});
  void hide();
  void animIn(const engine::Pose& pose = {}) { show(pose); }
  void animOut(engine::Millis time = 500ms);

  engine::Group group;

protected:
  /// The buy button has been pressed.
  virtual void purchase() = 0;

  shell::Context& context;
  const shell::PackRecord& data;

private:
  engine::Image bkgr;
  engine::Image icon;
  shell::ShadowText txt;
  shell::ShadowText promotionTxt;
  engine::Image btn;
  shell::ShadowText costTxt;
  engine::Task pendingHide;
};

}  // namespace zumbalo::ui
