#pragma once

#include <deque>

#include "engine/scene/Group.h"
#include "engine/scene/Sprite.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// The scene of the flying-bird banner, which slides left: an endless background, a bobbing bird and pairs of walls.
class KwzLandscape {
public:
  static constexpr double width = 320;  ///< Of what shows of it, and of one tile.

  /// `disp` has its origin at the centre of the banner.
  KwzLandscape(shell::Context& services, engine::Group& disp);

  /// Starts from the beginning.
  void show();
  void hide();
  /// One frame's motion.
  void move();

private:
  /// Two walls with a gap between them, drifting up and down together.
  class Wall : public shell::Poolable {
  public:
    Wall(shell::Context& context, engine::Group& parent);

    /// `drift` is -1 for upward, and 1 for downward.
    void show(double x, int drift);
    void hide();
    void watchBoundary();

  private:
    engine::Group group;
    engine::Image upper;
    engine::Image lower;
    int direction = 0;
  };

  void autoPilot();
  void flap();
  void addWall();

  shell::Context& context;
  engine::Group group;
  engine::Group background{group};
  std::deque<engine::Image> tiles;
  engine::Sprite bird;
  shell::Pool<Wall> walls;
  int nextDrift = -1;
  engine::Tasks motion;
};

}  // namespace zumbalo::online
