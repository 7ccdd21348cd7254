#pragma once

#include <functional>
#include <string_view>

#include "menus/progression/ExperienceBar.h"
#include "menus/status/BalanceBar.h"
#include "menus/status/SlidingBar.h"

namespace zumbalo::menus {

/// The strip along the bottom of the menus: three buttons on the left, experience and balances on the right.
class StatusBar : public SlidingBar {
public:
  explicit StatusBar(DashboardGroup& dashboard);

private:
  struct IconButton {
    /// `place` counts from the right.
    IconButton(DashboardGroup& dashboard, engine::Group& half, std::string_view frame, int place);

    engine::Group group;
    engine::Image icon;
    engine::Rect hitArea;
  };

  void onPress(IconButton& button, std::function<void()> action);

  engine::Group rightHalf;
  engine::Image rightBkgr{rightHalf, context.sprites.frame("menus/bkgr-bar-br"), {.anchor = engine::anchors::left}};
  ExperienceBar experienceBar;
  SoftCurrencyBar ringBar;
  HardCurrencyBar diamondBar;

  engine::Group leftHalf;
  engine::Image leftBkgr{leftHalf, context.sprites.frame("menus/bkgr-bar-bl"), {.anchor = engine::anchors::right}};
  IconButton settingsBtn;
  IconButton ratemeBtn;
  IconButton moregamesBtn;
};

}  // namespace zumbalo::menus
