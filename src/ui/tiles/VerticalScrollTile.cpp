/*
 * Covers the screen with pooled tiles, kept in a deque from bottom to top, and checks on each
 * frame whether the parent's movement is about to lay bare an edge. `show` clears the stack, fills
 * it and starts the check. The check adds a tile at the end the movement uncovers, if possible the
 * spare one from the other end, and returns surplus tiles to the pool. Tiles hold still within the
 * group, since it is the parent that moves. The check needs at least one tile in the deque, which
 * `fill` provides before it starts.
 */
#include "ui/tiles/VerticalScrollTile.h"

#include <algorithm>

#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr double overlap = 2;
constexpr std::size_t tilesMadeAhead = 50;
constexpr std::size_t scrollersMadeAhead = 10;

}  // namespace

VerticalScrollTile::VerticalScrollTile(shell::Context& services, MovingGroup& parent, shell::Pool<Tile>& tilePool,
                                       std::span<const shell::SequenceEntry> sequenceData)
    : context(services), disp(parent), pool(tilePool), sequences(sequenceData), group(disp, engine::hidden) {
  group.toBack();
}

void VerticalScrollTile::show(const engine::Pose& pose) {
  group.showAt(pose);
  group.toFront();
  removeTiles();
  fill();
  startScrollCheck();
}

void VerticalScrollTile::startScrollCheck() {
  if (!scrollCheckFC) context.log("START RUNTIME VerticalScrollTile");
  scrollCheckFC = context.clock.eachFrame([this] { scrollCheck(); });
}

void VerticalScrollTile::hide() {
  context.log("STOP RUNTIME VerticalScrollTile");
  scrollCheckFC.cancel();
  group.isVisible = false;
}

void VerticalScrollTile::reset() {
  if (group.isVisible) hide();
}

/// Stacks tiles edge to edge, from one just below the screen to one wholly above it.
void VerticalScrollTile::fill() {
  double edge = group.contentToLocal({0, context.globals.dH}).y;
  while (true) {
    Tile& tile = pool.show(group);
    setSequence(tile, End::Top);
    // The height is read only after the sequence is set, because it depends on the picture shown.
    const double height = tile.bkgr.height();
    // The first tile goes below the screen's edge. With an edge at 480 and tiles of 200 the
    // centres are 580, 380, 180, -20 and -220; the last one ends at -120, above the screen, and
    // the loop stops.
    if (tiles.empty()) edge += height;
    tile.bkgr.y = edge - height / 2;
    edge -= height;
    tiles.push_back(&tile);
    // A picture that is missing has no height, and would never get there.
    if (isBeyond(tile, End::Top) || tile.bkgr.contentBounds().isEmpty()) return;
  }
}

void VerticalScrollTile::scrollCheck() {
  if (disp.speed > 0) {
    if (tileAt(End::Top).bkgr.contentBounds().top >= 0) addTile(End::Top);
  } else if (tileAt(End::Bottom).bkgr.contentBounds().bottom <= context.globals.dH) {
    addTile(End::Bottom);
  }
  removeExtraTiles();
}

void VerticalScrollTile::addTile(End end) {
  const engine::Sprite& neighbour = tileAt(end).bkgr;
  // Two tiles of height 2 would be (2 + 2) / 2 - 2 = 0 apart, so a neighbour this low could not
  // make the stack grow.
  if (neighbour.height() <= overlap) return;

  const End otherEnd = end == End::Top ? End::Bottom : End::Top;
  // With a single tile both ends are the same one, and it would be taken off to become its own
  // neighbour.
  const bool hasSpare = tiles.size() > 1 && isBeyond(tileAt(otherEnd), otherEnd);
  Tile& tile = hasSpare ? takeOff(otherEnd) : pool.show(group);
  setSequence(tile, end);

  // Two tiles of 200 get centres 198 apart, so they share 2 units at the seam.
  const double distance = (neighbour.height() + tile.bkgr.height()) / 2 - overlap;
  tile.bkgr.y = neighbour.y + (end == End::Top ? -distance : distance);
  tiles.insert(end == End::Top ? tiles.end() : tiles.begin(), &tile);
}

/// Gives a new tile the picture of the parent's band, unless the next band has already begun at that end.
void VerticalScrollTile::setSequence(Tile& tile, End end) const {
  if (sequences.empty()) return;
  const auto nameOf = [this](std::ptrdiff_t band) {
    // Past the first or the last band the nearest one is used, so the outermost bands go on
    // without end.
    return sequences[std::clamp<std::ptrdiff_t>(band, 0, std::ssize(sequences) - 1)].name;
  };
  // The first border itself still belongs to the first band. With borders 100, 200 and 300, a y of
  // 100 gives band 0, 150 gives band 1 and 200 gives band 2.
  const bool isInFirst = yConfig.empty() || disp.y <= yConfig.front();
  const std::ptrdiff_t band = isInFirst ? 0 : std::ranges::upper_bound(yConfig, disp.y) - yConfig.begin();
  const std::string_view next = nameOf(end == End::Top ? band + 1 : band - 1);
  const bool hasNextBegun = !tiles.empty() && tileAt(end).getSequence() == next;
  tile.setSequence(hasNextBegun ? next : nameOf(band));
}

// The tile is neither hidden nor returned to the pool, so the caller must place it again or call
// `removeSelf`.
Tile& VerticalScrollTile::takeOff(End end) {
  Tile& tile = tileAt(end);
  tiles.erase(end == End::Top ? tiles.end() - 1 : tiles.begin());
  return tile;
}

bool VerticalScrollTile::isBeyond(const Tile& tile, End end) const {
  const engine::Bounds bounds = tile.bkgr.contentBounds();
  return end == End::Top ? bounds.bottom < 0 : bounds.top > context.globals.dH;
}

/// Leaves one spare tile at most beyond each edge.
void VerticalScrollTile::removeExtraTiles() {
  while (tiles.size() > 1 && isBeyond(*tiles[tiles.size() - 2], End::Top)) takeOff(End::Top).removeSelf();
  while (tiles.size() > 1 && isBeyond(*tiles[1], End::Bottom)) takeOff(End::Bottom).removeSelf();
}

void VerticalScrollTile::removeTiles() {
  for (Tile* tile : tiles) tile->removeSelf();
  tiles.clear();
}

// The order of the members matters. Both pools use `sequenceData`, so it comes first, and the
// scrollers come last so that they are destroyed while the tile pool they return their tiles to
// still exists.
TilePools::TilePools(shell::Context& context, MovingGroup& disp, std::vector<shell::SequenceEntry> entries)
    : sequenceData(std::move(entries)),
      tiles(tilesMadeAhead, context.sprites, disp, sequenceData),
      scrollers(scrollersMadeAhead, context, disp, tiles, sequenceData) {}

}  // namespace zumbalo::ui
