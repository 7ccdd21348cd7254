#pragma once

#include <deque>
#include <vector>

#include "ui/tiles/MovingGroup.h"
#include "ui/tiles/Tile.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// An endless background in a parent that moves up or down. Tiles that leave at one end come back at the other,
/// with the picture of the band that the parent's y has reached.
class VerticalScrollTile : public shell::Poolable {
public:
  /// The pool and the sequences, which are those of its tiles, must outlive it.
  VerticalScrollTile(shell::Context& services, MovingGroup& parent, shell::Pool<Tile>& tilePool,
                     std::span<const shell::SequenceEntry> sequenceData);
  ~VerticalScrollTile() { removeTiles(); }

  /// Fills the screen and from then on keeps it filled. Of the pose, x and the scales are of use.
  void show(const engine::Pose& pose = {});
  void hide();
  void pause() { scrollCheckFC.pause(); }
  void resume() { scrollCheckFC.resume(); }
  /// Hides it, if it is shown.
  void reset();

  /// The parent's y at each border between two bands, ascending: one fewer than there are sequences.
  /// A y on an inner border counts to the band after it.
  std::vector<double> yConfig;

private:
  enum class End { Bottom, Top };

  void fill();
  void startScrollCheck();
  void scrollCheck();
  void addTile(End end);
  void setSequence(Tile& tile, End end) const;
  Tile& tileAt(End end) const { return end == End::Top ? *tiles.back() : *tiles.front(); }
  Tile& takeOff(End end);
  bool isBeyond(const Tile& tile, End end) const;
  void removeExtraTiles();
  void removeTiles();

  shell::Context& context;
  MovingGroup& disp;
  shell::Pool<Tile>& pool;
  std::span<const shell::SequenceEntry> sequences;
  engine::Group group;
  std::deque<Tile*> tiles;  ///< From the bottom one to the top one.
  engine::Task scrollCheckFC;
};

/// The tiles and the scrollers of one background, made ahead. Its owner passes the game's pause, resume and reset
/// on with `scrollers.forEachInUse`.
struct TilePools {
  TilePools(shell::Context& context, MovingGroup& disp, std::vector<shell::SequenceEntry> entries);

  const std::vector<shell::SequenceEntry> sequenceData;
  shell::Pool<Tile> tiles;
  shell::Pool<VerticalScrollTile> scrollers;
};

}  // namespace zumbalo::ui
