#pragma once

#include "engine/events/Dispatcher.h"
#include "engine/scene/Group.h"
#include "gameplay/FieldEvents.h"
#include "gameplay/GameEvents.h"
#include "gameplay/MenuEvents.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::gameplay {

/// Where gameplay and menus meet: the dispatcher they talk on, the group they draw in and the state they share.
/// Listeners hear an event in the order in which the scene built them, and the game's rules count on that.
class Scope : public engine::Dispatcher {
public:
  explicit Scope(shell::Context& context);

  /// Behind all else on the stage, with its origin at the centre of the screen.
  engine::Group group;

  bool firstPlay;                                  ///< The tutorial is running.
  shell::GameMode mode = shell::GameMode::Puzzle;  ///< For the next game.
  bool isPlaying = false;                          ///< A game begun by the play button or a retry is running.
  bool isPaused = false;                           ///< With the pause menu; a special's freeze does not count.
  int specials = 0;                                ///< Swipe-up specials in hand.
  bool isLevelUp = false;                          ///< The level-up popup is due.
  bool isBonusComplete = false;                    ///< The daily-bonus popup is due.
};

}  // namespace zumbalo::gameplay
