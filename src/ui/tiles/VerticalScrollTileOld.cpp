/*
 * Scrolls an endless background with a fixed set of tiles, by moving the one at the far end round
 * to the other. The constructor makes all the slots, `show` stacks them and starts the frame loop,
 * and `scroll` shifts the stack and wraps at most one slot a frame. The two looks of a slot are
 * always moved together, so a switch between them only changes which is visible.
 */
#include "ui/tiles/VerticalScrollTileOld.h"

#include "engine/scene/Shape.h"
#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr int spareTiles = 3;
constexpr double firstOverlap = 1;
constexpr double wrapOverlap = 2;

}  // namespace

VerticalScrollTileOld::VerticalScrollTileOld(shell::Context& services, MovingGroup& parent, const FixedTiles& options)
    : context(services), disp(parent), name(options.name), tileHt(options.size.height), group(disp, engine::hidden) {
  // A screen of 480 and tiles of 512 give 1 + 3 = 4 slots. The height must be above 0, as it is
  // the divisor.
  slots.resize(static_cast<std::size_t>(std::ceil(context.globals.dH / tileHt)) + spareTiles);
  for (Slot& slot : slots) {
    slot.main = makeTile(options.look, options.size);
    if (options.alt) slot.alt = makeTile(*options.alt, options.size);
  }
  setAlt(false);
}

std::unique_ptr<engine::Node> VerticalScrollTileOld::makeTile(const TileLook& look, engine::Size size) {
  if (look.img) return std::make_unique<engine::Image>(group, context.image("Images/" + *look.img, size));
  return std::make_unique<engine::Rect>(group, size, engine::ShapeStyle{.fill = look.color});
}

void VerticalScrollTileOld::show(double xInit, std::optional<double> speedFactor) {
  context.log("VerticalScrollTile showing {}", name);
  group.showAt({.x = xInit});
  group.toBack();

  if (!topY) topY = group.contentToLocal({}).y;
  auto tilesAbove = static_cast<double>(slots.size());
  // The count drops before it is used, so with 4 slots of 512 the bottom one lies 3 * 511 = 1533
  // below `topY` and the top one right on it.
  for (const Slot& slot : slots) slot.moveTo(*topY + --tilesAbove * (tileHt - firstOverlap));

  speed = speedFactor.value_or(speed);
  loop = context.clock.eachFrame([this] { scroll(); });
}

void VerticalScrollTileOld::hide() {
  loop.cancel();
  setAlt(false);
  group.isVisible = false;
}

void VerticalScrollTileOld::reset() {
  setAlt(false);
  resume();
}

void VerticalScrollTileOld::convertAlt() { setAlt(!altOn); }

void VerticalScrollTileOld::setAlt(bool isOn) {
  altOn = isOn;
  for (const Slot& slot : slots) {
    // Either all slots have a second look or none has, so the first one without it ends the loop
    // and the main look stays visible.
    if (!slot.alt) return;
    slot.main->isVisible = !altOn;
    slot.alt->isVisible = altOn;
  }
}

void VerticalScrollTileOld::scroll() {
  if (speed == 0) return;
  for (const Slot& slot : slots) slot.moveTo(slot.y() + speed * disp.speed);

  const double bottomY = group.localToContent({0, slots.front().y()}).y;
  // With a screen of 480 and tiles of 512 the bottom slot wraps at 992. Going down, it moves to
  // the top once it reaches that line; otherwise the top slot moves below it while it is not past
  // the line.
  const double wrapY = context.globals.dH + tileHt;
  const double pitch = tileHt - wrapOverlap;
  if (disp.speed > 0 && bottomY >= wrapY) {
    slots.front().moveTo(slots.back().y() - pitch);
    // The rotation keeps the slots ordered from bottom to top, which `front` and `back` rely on in
    // the next frame.
    std::rotate(slots.begin(), slots.begin() + 1, slots.end());
  } else if (disp.speed <= 0 && bottomY <= wrapY) {
    slots.back().moveTo(slots.front().y() + pitch);
    std::rotate(slots.begin(), slots.end() - 1, slots.end());
  }
}

void VerticalScrollTileOld::Slot::moveTo(double place) const {
  main->y = place;
  if (alt) alt->y = place;
}

}  // namespace zumbalo::ui
