#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/time/Task.h"
#include "ui/tiles/MovingGroup.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// A tile is the file `img` of "Images/", or else a plain rectangle.
struct TileLook {
  std::optional<std::string> img;
  engine::Color color;
};

struct FixedTiles {
  std::string name = "tile";
  engine::Size size{256, 512};
  TileLook look;
  std::optional<TileLook> alt;  ///< What `convertAlt` switches to.
};

/// The simpler endless background: a fixed set of tiles that it moves itself, at a multiple of its parent's speed.
/// It listens to nothing. Its owner calls `reset` at a game's start, `hide` at its end and `convertAlt` at a flash.
class VerticalScrollTileOld {
public:
  VerticalScrollTileOld(shell::Context& services, MovingGroup& parent, const FixedTiles& options = {});

  /// Without a speed it keeps the last one.
  void show(double xInit = 0, std::optional<double> speedFactor = {});
  void hide();
  void pause() { loop.pause(); }
  void resume() { loop.resume(); }
  /// Back to the main look, and no longer paused.
  void reset();
  /// Switches between the two looks, if there are two.
  void convertAlt();

private:
  /// One place in the stack, with its tile in either look.
  struct Slot {
    std::unique_ptr<engine::Node> main;
    std::unique_ptr<engine::Node> alt;

    double y() const { return main->y; }
    void moveTo(double place) const;
  };

  std::unique_ptr<engine::Node> makeTile(const TileLook& look, engine::Size size);
  void setAlt(bool isOn);
  void scroll();

  shell::Context& context;
  MovingGroup& disp;
  std::string name;
  double tileHt;
  engine::Group group;
  std::vector<Slot> slots;     ///< From the bottom one to the top one.
  std::optional<double> topY;  ///< Of the top tile at the first `show`, where every later one starts too.
  double speed = 0;
  bool altOn = false;
  engine::Task loop;
};

}  // namespace zumbalo::ui
