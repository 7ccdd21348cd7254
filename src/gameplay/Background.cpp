/*
 * Builds the landscape from two colour bands, a picture, a dimming screen and a row of branches,
 * and moves it as the scope's events ask. A start slides picture and play layer back to the
 * middle, then a frame callback moves them against the player. One task holds first that wait and
 * then the callback, so ending the game stops whichever is under way. Shakes move the outer group
 * and leave the parallax alone.
 */
#include "gameplay/Background.h"

#include <algorithm>

#include "gameplay/Scope.h"
#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

using engine::Color;

constexpr double bandMargin = 50;
constexpr engine::ShapeStyle skyStyle{.fill = Color::bytes(159, 174, 92), .gradient = {{Color::bytes(50, 74, 67)}}};
constexpr engine::ShapeStyle groundStyle{.fill = Color::bytes(0, 34, 17)};
constexpr engine::Size pictureSize{512, 304};
constexpr double pictureZoom = 1.3;

constexpr int branchCount = 6;
constexpr double branchOverlap = 2;
constexpr double branchY = 120;

/// How far each layer slides for a unit of the player's way.
constexpr double pictureParallax = 0.05;
constexpr double playParallax = 0.1;
constexpr auto recentreTime = 1000ms;
constexpr engine::Vec2 shakeReach{10, 7};

engine::Size bandSize(const shell::Globals& globals) { return {globals.dW + bandMargin, globals.sH + bandMargin}; }

/// Never so small that the parallax or a shake would bring an edge of the picture into view.
double pictureScale(const shell::Globals& globals) {
  // With dW 600, sW 300 and dH 400, the width needed is 600 + 2 * (15 + 10) = 650 and the height
  // 414. The three scales are then 1.11, 1.27 and 1.36, and the largest wins.
  const double width = globals.dW + 2 * (globals.sW * pictureParallax + shakeReach.x);
  const double height = globals.dH + 2 * shakeReach.y;
  return std::max(
      {pictureZoom * pictureSize.width / globals.dW, width / pictureSize.width, height / pictureSize.height});
}

}  // namespace

Background::Background(shell::Context& services, Scope& gameScope)
    : group(gameScope.group, engine::hidden),
      context(services),
      scope(gameScope),
      upperBand(group, bandSize(context.globals), skyStyle, {.anchor = engine::anchors::bottom}),
      lowerBand(group, bandSize(context.globals), groundStyle, {.anchor = engine::anchors::top}),
      picture(group, context.image("Images/bkgr-static.png", pictureSize), {.scl = pictureScale(context.globals)}),
      screen(context, group, scope) {
  group.insert(fogr);
  for (int i = 0; i < branchCount; ++i) {
    // At a width of 100 the centres lie 98 apart, from -245 to 245. Growing a deque does not move
    // the images already in it.
    engine::Image& branch = branches.emplace_back(fogr, context.sprites.frame("landscape/layer0-branch"));
    branch.setPosition({(i - (branchCount - 1) / 2.0) * (branch.width() - branchOverlap), branchY});
  }
  listen();
}

void Background::listen() {
  listeners += scope.on<Init>([this] {
    isGameOver = false;
    show();
  });
  listeners += scope.on<Start>([this] { resetLandscape(); });
  listeners += scope.on<GameOver>([this] { endGame(); });
  listeners += scope.onAny<Reset, Exit>([this] {
    endGame();
    screen.animScreenOut();
  });
  // A rainbow may still land after the game is over, and must not darken the landscape then. A
  // screen already shown would start again from transparent.
  listeners += scope.on<StartFruitFrenzy>([this] {
    if (!screen.isVisible() && !isGameOver) screen.animScreenIn();
  });
  listeners += scope.onAny<Dead, ShakeLandscape>([this] { animShake(); });
}

void Background::resetLandscape() {
  recentring.cancel();
  recentring += context.clock.tween(picture).to({.x = 0}, recentreTime, engine::ease::outCubic);
  recentring += context.clock.tween(fogr).to({.x = 0}, recentreTime, engine::ease::outCubic);
  // Assigning also drops a frame callback from before, which would overwrite the x that the tweens
  // are moving.
  parallax = context.clock.after(recentreTime, [this] { trackPlayer(); });
}

void Background::trackPlayer() {
  if (player == nullptr) return;
  parallax = context.clock.eachFrame([this] {
    picture.x = -player->x * pictureParallax;
    fogr.x = -player->x * playParallax;
  });
}

void Background::endGame() {
  isGameOver = true;
  parallax.cancel();
}

void Background::animShake() {
  // A new shake replaces one still running. Ending at zero leaves no offset behind, wherever the
  // chain began.
  shake = context.clock.tween(group)
              .to({.x = shakeReach.x, .y = 5}, 40ms)
              .to({.y = -shakeReach.y}, 30ms)
              .to({.x = -5, .y = 3}, 20ms)
              .to({.x = 5}, 10ms)
              .to({.x = 0, .y = 0}, 10ms);
}

}  // namespace zumbalo::gameplay
