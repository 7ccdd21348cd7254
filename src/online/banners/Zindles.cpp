/*
 * Rains pieces from a fixed pool. `spawn` starts two tasks: one takes a piece from the pool every
 * 100 ms, the other moves the pieces in use once a frame. A piece goes back to the pool when it
 * has fallen past `endY`, or when `hide` clears the banner.
 */
#include "online/banners/Zindles.h"

#include <array>

#include "shell/Context.h"

namespace zumbalo::online {
namespace {

// The slowest piece, at 0.3, needs 187 frames to fall from -40 to 70. At 60 frames a second that
// is about 3 seconds, in which some 31 pieces start, well below this limit.
constexpr std::size_t pieceCount = 100;
constexpr auto spawnPeriod = 100ms;
constexpr double startY = -40;
constexpr double endY = 70;
constexpr double firstExtra = 0.01;
constexpr double gain = 0.01;  // The share of its first speed that a piece gains each frame.

engine::FrameRef anyPicture(shell::Context& context) {
  constexpr std::array<std::string_view, 4> colours{"pink", "blue", "yellow", "green"};
  // `between` counts from 1 to 4 here, hence the step down to an index. A piece picks its colour
  // when it is built and keeps it through later falls.
  const std::string_view colour = colours.at(context.random.between(1, colours.size()) - 1);
  return context.image(fmt::format("Images/ad-zind-{}.png", colour), engine::Size{29, 33});
}

}  // namespace

Zindles::Piece::Piece(shell::Context& services, engine::Group& parent)
    : context(services), image(parent, anyPicture(context), engine::hidden) {}

void Zindles::Piece::show() {
  const int reach = static_cast<int>(context.globals.sW);
  image.showAt({.x = context.random.between(-reach, reach), .y = startY});
  spin = context.random.randSign();
  speed = context.random.between(30, 80) / 100.0;
  extra = firstExtra;
}

void Zindles::Piece::hide() {
  image.isVisible = false;
  dispose();
}

void Zindles::Piece::move() {
  // At a speed of 0.5, `extra` goes from 0.01 to 0.015, so the first step is 0.515 and later ones
  // grow by 0.005.
  extra += speed * gain;
  image.y += speed + extra;
  image.rotation += spin * speed;
  if (image.y > endY) hide();
}

Zindles::Zindles(shell::Context& services, engine::Group& disp)
    : context(services), group(disp), pieces(pieceCount, context, group) {}

void Zindles::spawn() {
  spawner = context.clock.every(spawnPeriod, [this] { pieces.show(); });
  falling = context.clock.eachFrame([this] { pieces.forEachInUse(&Piece::move); });
}

void Zindles::hide() {
  spawner.cancel();
  falling.cancel();
  pieces.forEachInUse(&Piece::hide);
}

}  // namespace zumbalo::online
