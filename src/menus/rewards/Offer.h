#pragma once

#include <string_view>

#include "engine/scene/Image.h"
#include "shell/ShadowText.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::menus {

/// How an offer's reward line is drawn.
struct RewardLook {
  double y = 0;  ///< From the button's centre.
  double fontSize = 12;
  double iconScale = 0.5;
  bool hasIconShadow = false;
};

/// A button and, once it has been given a reward, the line that says what it pays: "+50" and a ring.
class Offer : public engine::Group {
public:
  Offer(shell::Context& services, engine::Group& parent, std::string_view frame, engine::Vec2 place,
        const RewardLook& look = {});

  /// A reward that has been paid already is drawn faint.
  void setReward(const shell::Reward& offered, bool isPaid = false);
  const shell::Reward& reward() const { return shown; }

  /// A disabled offer is drawn dark, and can still be touched.
  void setEnabled(bool isOn);
  bool isEnabled() const { return enabled; }

private:
  void fadeLine();

  shell::Context& context;
  engine::Image btn;
  engine::Group line;
  shell::ShadowText amount;
  engine::Image iconShadow;
  engine::Image icon;
  shell::Reward shown;
  bool paid = false;
  bool enabled = true;
};

}  // namespace zumbalo::menus
