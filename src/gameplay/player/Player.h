#pragma once

#include "gameplay/BoughtItem.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/Face.h"
#include "gameplay/player/Fall.h"
#include "gameplay/player/Special.h"
#include "gameplay/player/Steering.h"

namespace zumbalo::gameplay {

/// The ape on its bush. It hears the touches and the game, and decides what its parts do about them.
class Player {
public:
  /// The group's x stays between this far inside the left edge and the right bound, which is just short of the crate.
  static constexpr double leftMargin = 20;
  static constexpr double usualRightBound = 115;

  Player(shell::Context& services, engine::Group& landscape, Scope& gameScope);

  /// Names whose objects the eyes follow: the collision pass, which is built last.
  void watch(const Collision& collision) { face.watch(collision); }

  /// The foot of the bush, in content units from the top left.
  engine::Vec2 bushOnScreen() const { return group.localToContent(body.bush.position()); }
  const Pace& pace() const { return steering.pace; }
  /// False during a stun or a special, and after the game is over.
  bool isMoveEnabled() const { return moving && !stun && !special.isRunning(); }

  /// Bush and ape together, in the landscape.
  engine::Group group;

private:
  void listen();
  void init();
  void show();
  void hide();
  void jumpOnBranch();
  void move();
  void press(const engine::Touch& touch);
  void release(const engine::Touch& touch);
  void hitsBomb();
  void flash(int dimsLeft);
  void endStun();
  void endSpecial();
  void gameOver();

  shell::Context& context;
  Scope& scope;
  Body body{context, group};
  Face face{context, body.head};
  Special special{context, body, face, [this] { endSpecial(); }};
  Fall fall{context, scope, body};
  Steering steering;
  BoughtItem runFast{context, scope, shell::Item::RunFast};
  BoughtItem bigBush{context, scope, shell::Item::BigBush};
  double rightBound = usualRightBound;
  bool isPaused = false;
  bool isGameOver = false;
  engine::Task moving;
  engine::Task stun;
  engine::Task boundShrink;
  engine::Tasks entryHop;
  engine::Listeners listeners;
};

}  // namespace zumbalo::gameplay
