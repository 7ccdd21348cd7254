#pragma once

#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "online/sponsor/SpaceButton.h"
#include "shell/Base.h"

namespace zumbalo::online {

/// Holds the player behind a countdown while a counted interstitial loads, and then opens a door back to the game.
/// `disp` has its origin at the top left of the screen.
class LoadSponsor : public shell::Base {
public:
  LoadSponsor(shell::Context& services, engine::Group& disp);

  void hide() override;

private:
  void startTimer(engine::Millis timeout);
  void countFrame();
  void showTime();
  void showThanks(bool isShown);

  engine::Rect backdrop;
  engine::Text loadTxt;
  engine::Text tyTxt;
  engine::Text timeTxt;
  SpaceButton closeBtn;
  engine::Millis left{};
  int frames = 0;
  bool isDoorOpen = false;
  engine::Task countdown;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
