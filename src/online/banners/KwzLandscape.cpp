/*
 * Moves a whole scene left by shifting one group, so that things fixed in that group scroll by
 * themselves. `show` resets the scene and starts the timers for the bob, the flaps and new walls,
 * which `motion` holds until `hide` cancels them. The scrolling has no timer of its own: the owner
 * has to call `move` once a frame. There the background tiles leap ahead, the bird is carried
 * along against the scroll, and the walls drift and retire to their pool.
 */
#include "online/banners/KwzLandscape.h"

#include "shell/Context.h"

namespace zumbalo::online {
namespace {

namespace ease = engine::ease;

constexpr double speed = 1;  // Units a frame, as are the other speeds.
constexpr int tileCount = 3;

// Left of the middle by a share of the banner's half width, not of the screen's: on a wide screen that share of
// half the screen would put the bird beyond the banner's left edge, where it is clipped away.
constexpr double birdX = -0.65 * KwzLandscape::width / 2;
// The bob swings 15 units either way, but `move` cuts off its lower half.
constexpr double bobHeight = 15;
constexpr auto bobTime = 1000ms;

constexpr std::size_t wallCount = 10;
constexpr auto wallPeriod = 2200ms;
constexpr double wallGap = 100;
constexpr double wallMargin = 50;  // How far beyond the screen's edges the walls come and go.
constexpr double driftSpeed = 0.5;
constexpr double driftStart = 10;
constexpr double driftLimit = 72;

// Loads the sheet before asking for a frame of it. `bird` is declared before `walls`, so this also
// runs before a wall asks for its own picture.
engine::Sprite newBird(shell::Context& context, engine::Group& parent) {
  context.sprites.loadSheet("Custom-KWZ-Banner/kwz");
  return context.sprites.newSprite(parent, {{.name = "flap",
                                             .frame = "kwz-banner-bird1",
                                             .count = 3,
                                             .time = 150ms,
                                             .loopCount = 6,
                                             .loopDirection = engine::LoopDirection::Bounce}});
}

}  // namespace

// Both pictures hang from their top edge. The upper one starts at -50 and is turned by 180
// degrees, so it extends upward, while the lower one extends downward from 50, which leaves a gap
// of 100.
KwzLandscape::Wall::Wall(shell::Context& context, engine::Group& parent)
    : group(parent, engine::hidden),
      upper(group, context.sprites.frame("kwz-banner-wall"),
            {.y = -wallGap / 2, .rotation = 180, .anchor = engine::anchors::top}),
      lower(group, context.sprites.frame("kwz-banner-wall"), {.y = wallGap / 2, .anchor = engine::anchors::top}) {}

// Starts 10 units off the middle, on the side away from the drift: with a drift of -1 the pair
// starts at y = 10 and rises.
void KwzLandscape::Wall::show(double x, int drift) {
  direction = drift;
  group.showAt({.x = x, .y = -drift * driftStart});
}

void KwzLandscape::Wall::hide() {
  group.isVisible = false;
  dispose();
}

void KwzLandscape::Wall::watchBoundary() {
  group.y += direction * driftSpeed;
  // Turns back 72 units from the middle. After the turn the product is negative, so the next frame
  // does not turn the pair again.
  if (group.y * direction >= driftLimit) direction = -direction;
  if (group.localToContent({}).x < -wallMargin) hide();
}

KwzLandscape::KwzLandscape(shell::Context& services, engine::Group& disp)
    : context(services), group(disp), bird(newBird(context, group)), walls(wallCount, context, group) {
  const engine::FrameRef picture =
      context.image("Images/Custom-KWZ-Banner/kwz-banner-bkgr.png", engine::Size{width, 128});
  for (int i = 0; i < tileCount; ++i) tiles.emplace_back(background, picture, engine::Setup{.y = -25});
  // The walls join the group after the bird, and would otherwise cover it.
  bird.toFront();
}

void KwzLandscape::show() {
  // Clears the old timers and walls first, so that a second call does not run two sets of them.
  hide();
  group.setPosition({});
  for (int i = 0; i < tileCount; ++i) tiles[i].x = i * width;
  bird.showAt({.x = birdX, .y = -bobHeight});
  autoPilot();
  nextDrift = -1;
  motion += context.clock.every(wallPeriod, [this] { addWall(); });
}

void KwzLandscape::hide() {
  motion.cancel();
  bird.pause();
  walls.forEachInUse(&Wall::hide);
}

void KwzLandscape::move() {
  group.x -= speed;
  for (engine::Image& tile : tiles) {
    // Tiles start at 0, 320 and 640. When the group reaches -321, the first one leaps by 960 and
    // lands behind the last, at 639 on the banner.
    if (group.x + tile.x < -width) tile.x += tileCount * width;
  }
  // Cancels the group's step, so the bird stays in place on the banner while the scene passes.
  bird.x += speed;
  bird.y = std::min(bird.y, 0.0);
  walls.forEachInUse(&Wall::watchBoundary);
}

void KwzLandscape::autoPilot() {
  motion += context.clock.tween(bird)
                .to({.y = bobHeight}, bobTime, ease::inOutQuad)
                .to({.y = -bobHeight}, bobTime, ease::inOutQuad)
                .repeat();
  // One round lasts 500 + 1500 ms, as long as one bob down and up, so the flap stays in step and
  // begins as the bird sinks through the middle.
  motion += context.clock.sequence().wait(bobTime / 2).then([this] { flap(); }).wait(bobTime * 1.5).repeat();
}

void KwzLandscape::flap() {
  bird.setSequence("flap");
  bird.play();
}

void KwzLandscape::addWall() {
  // The group has moved left since the start, so a fixed point beyond the screen's right edge has
  // to be converted anew for each wall.
  walls.show(group.contentToLocal({context.globals.dW + wallMargin, 0}).x, nextDrift);
  nextDrift = -nextDrift;
}

}  // namespace zumbalo::online
