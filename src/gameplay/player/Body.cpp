/*
 * Animates the ape's body on its bush, with the sprite's own animation as the clock. Sprite events
 * reach spriteListener, which derives the head's place and the group's height from the current
 * frame. isRunningAnim outlasts the run sequence until the hop has come down, and stride holds how
 * far along the hop is. The squash of the bush is separate and runs on bushTrans.
 */
#include "gameplay/player/Body.h"

#include <array>

#include "shell/Context.h"

namespace zumbalo::gameplay {
namespace {

namespace ease = engine::ease;
using engine::Vec2;

constexpr int standFrames = 15;
constexpr int runFrames = 20;
/// A run begins and ends on this frame, near the ground.
constexpr int lowStride = 10;
constexpr double hopHeight = 10;
constexpr Vec2 runningLean{3, 5};
constexpr double nodHeight = 5;
constexpr Vec2 breathSink{2, 4};
constexpr auto squashStep = 50ms;

constexpr auto bounce = engine::LoopDirection::Bounce;
constexpr std::array<shell::SequenceEntry, 5> sequences{{
    {.name = "default", .frame = "tiko/body-default0001", .count = standFrames, .loopDirection = bounce},
    {.name = "run-forward", .frame = "tiko/body-run0001", .count = runFrames, .loopDirection = bounce},
    {.name = "jump", .frame = "tiko/body-jump"},
    {.name = "bash", .frame = "tiko/body-bash"},
    {.name = "sit", .frame = "tiko/body-sit"},
}};

/// From 0 in the middle of the run's frames to 1 at either end.
double liftAt(int frame) {
  double t = (frame - 1.0) / runFrames;
  // Later frames count back from the end: frame 11 gives t = 0.5, then -0.5 and lift 0, while
  // frame 20 gives -0.05 and lift 0.99.
  if (t >= 0.5) t -= 1;
  return 1 - 4 * t * t;
}

}  // namespace

Body::Body(shell::Context& services, engine::Group& playerGroup)
    : group(playerGroup),
      bush(group, {.x = 30, .y = 45, .anchor = engine::anchors::bottom}),
      tiko(group),
      head(tiko, {.x = headRest.x, .y = headRest.y, .anchor = engine::anchors::centre}),
      context(services),
      leafBush(bush, context.sprites.frame("tiko/bush")),
      sprite(context.sprites.newSprite(tiko, sequences, {.x = -10, .y = 20})) {
  // The head is built before the sprite, so it has to be lifted over it.
  head.toFront();
  sprite.onAnimation([this](engine::SpriteEvent /*event*/) { spriteListener(); });
}

void Body::show(double bushWidth) {
  bonusBush = bushWidth;
  bush.set({.xScale = bonusBush, .yScale = 1});
  tiko.setPosition({});
  head.setPosition(headRest);
  isPaused = false;
  // If this stayed set, the listener would settle an old hop and write group.y while the player's
  // entry tween is moving it.
  isRunningAnim = false;
  stand();
}

void Body::hide() {
  sprite.pause();
  bushTrans.cancel();
}

void Body::pause() {
  isPaused = true;
  sprite.pause();
}

void Body::resume() {
  isPaused = false;
  sprite.play();
}

void Body::run() {
  isRunningAnim = true;
  stride = lowStride;
  play("run-forward", lowStride);
}

void Body::stand() { play("default", 1); }

void Body::play(std::string_view sequence, int frame) {
  sprite.setSequence(sequence);
  sprite.setFrame(frame);
  // During a pause just the sequence and frame change; resume sets them playing.
  if (!isPaused) sprite.play();
}

void Body::land() {
  isRunningAnim = false;
  group.y = yInit;
}

void Body::spriteListener() {
  if (!isRunningAnim) {
    if (sprite.sequence() != "default") return;
    // Frame 15 gives 14/15, about 0.87 when squared, so the head sinks by most of breathSink.
    const double breath = (sprite.frame() - 1.0) / standFrames;
    head.setPosition(headRest + breathSink * (breath * breath));
    return;
  }
  if (sprite.sequence() == "run-forward") {
    stride = sprite.frame();
    head.setPosition(headRest + runningLean - Vec2{0, nodHeight * liftAt(stride)});
  } else {
    // The run has ended in mid-hop, so the hop walks one frame per event to lowStride: 13 goes to
    // 12, 11 and 10, then lands.
    if (stride != lowStride) stride += stride < lowStride ? 1 : -1;
    if (stride == lowStride) {
      land();
      return;
    }
  }
  group.y = yInit - hopHeight * liftAt(stride);
}

void Body::bounceBush() {
  // The widths are multiples of bonusBush, so a wider bush squashes in proportion and ends at its
  // own width.
  bushTrans = context.clock.tween(bush)
                  .to({.xScale = 1.3 * bonusBush, .yScale = 0.7}, squashStep, ease::outQuad)
                  .to({.xScale = 0.7 * bonusBush, .yScale = 1.1}, squashStep, ease::inOutQuad)
                  .to({.xScale = 1.1 * bonusBush, .yScale = 0.9}, squashStep, ease::inOutQuad)
                  .to({.xScale = bonusBush, .yScale = 1}, squashStep, ease::inOutQuad);
}

void Body::scaleBush(const engine::Pose& scale, engine::Millis time, engine::Easing easing) {
  bushTrans = context.clock.tween(bush).to(scale, time, easing);
}

}  // namespace zumbalo::gameplay
