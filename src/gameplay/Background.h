#pragma once

#include <deque>

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shape.h"
#include "gameplay/DimScreen.h"

namespace zumbalo::gameplay {

/// The landscape and the play layer in it. Both slide against the player's movement, and shake at a miss.
class Background {
public:
  Background(shell::Context& services, Scope& gameScope);

  void show() { group.showAt({}); }
  void hide() { group.isVisible = false; }
  /// Names what the parallax follows: the player, who stands in the landscape and so is built after it.
  void follow(const engine::Node& node) { player = &node; }

  /// The whole landscape, at the centre of the screen.
  engine::Group group;
  /// The play layer: the branch, the crate and all that flies.
  engine::Group fogr;

private:
  void listen();
  void resetLandscape();
  void trackPlayer();
  void endGame();
  void animShake();

  shell::Context& context;
  Scope& scope;
  engine::Rect upperBand;
  engine::Rect lowerBand;
  engine::Image picture;
  DimScreen screen;
  std::deque<engine::Image> branches;
  const engine::Node* player = nullptr;
  bool isGameOver = false;
  engine::Tasks recentring;
  engine::Task parallax;
  engine::Task shake;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
