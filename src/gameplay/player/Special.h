#pragma once

#include <functional>

#include "gameplay/effects/SpecialEffect.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/Face.h"

namespace zumbalo::gameplay {

/// The ape's part in a swipe-up special: it leaps, spreads its hands, slams them on the bush and drops back.
/// The animation runs through the freeze that the special brings.
class Special {
public:
  Special(shell::Context& services, Body& apeBody, Face& apeFace, std::function<void()> onComplete);

  void animSpecial();
  /// Puts the ape together again at once, wherever the animation stands.
  void stop();
  bool isRunning() const { return running; }

private:
  void spreadHands();
  void bash();
  void dropBack();
  void hideFlash();

  shell::Context& context;
  Body& body;
  Face& face;
  std::function<void()> complete;
  shell::Pool<SpecialEffect> flashes;
  SpecialEffect* flash = nullptr;  ///< The one that is out, while the special runs.
  engine::Image leftHand;
  engine::Image rightHand;
  bool running = false;
  /// The last tween of each step starts the next, so that the others have ended by then.
  engine::Tasks tweens;
};

}  // namespace zumbalo::gameplay
