#pragma once

#include "engine/scene/Text.h"
#include "gameplay/hud/RisingPopup.h"

namespace zumbalo::gameplay {

/// Says "Lucky!" under a fruit that the ground has bounced back.
class LuckyText {
public:
  explicit LuckyText(HudLayer& hud);

private:
  struct Popup : RisingPopup {
    explicit Popup(HudLayer& hud)
        : RisingPopup(hud), txt(group, hud.context.charsets[shell::Charset::Snowdream1], "Lucky!") {}

    engine::Text txt;
  };

  PopupPool<Popup> popups;
  engine::Subscription lucky;
};

}  // namespace zumbalo::gameplay
