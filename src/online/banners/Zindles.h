#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"
#include "shell/Pool.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// The coloured pieces that rain through the cross-promotion banner.
class Zindles {
public:
  /// `disp` has its origin at the centre of the banner.
  Zindles(shell::Context& services, engine::Group& disp);

  void spawn();
  /// Stops the rain, and takes away the pieces that are falling.
  void hide();

private:
  class Piece : public shell::Poolable {
  public:
    Piece(shell::Context& services, engine::Group& parent);

    void show();
    void hide();
    void move();

  private:
    shell::Context& context;
    engine::Image image;
    int spin = 1;
    double speed = 0;  ///< In units a frame.
    double extra = 0;  ///< What it has gained on that by falling.
  };

  shell::Context& context;
  engine::Group group;
  shell::Pool<Piece> pieces;
  engine::Task spawner;
  engine::Task falling;
};

}  // namespace zumbalo::online
