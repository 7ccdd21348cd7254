/*
 * Two hands press in turn while the player tries both halves of the screen. Touches only light up
 * the halves; progress is judged by the player's position, read every frame. When both sides have
 * been reached, the headline shrinks away and the next step begins.
 */
#include "gameplay/tutorial/MoveLesson.h"

namespace zumbalo::gameplay {
namespace {

constexpr engine::Color boxColor = engine::colors::white.withAlpha(0.25);
constexpr double pressedScale = 0.85;
constexpr auto pressTime = 400ms;
constexpr auto sideFadeTime = 500ms;

}  // namespace

// A box sW wide, centred at sW / 2 to either side, fills its half: with sW at 240 the centres are
// -120 and 120. The hand and the word take their x from the box, which must therefore stay
// declared before them.
MoveLesson::Side::Side(MoveLesson& lesson, double sign, engine::FrameRef word)
    : direction(sign),
      box(lesson.group, {lesson.context.globals.sW, lesson.context.globals.dH}, {.fill = boxColor},
          {.x = direction * lesson.context.globals.sW / 2, .alpha = 0}),
      hand(lesson.group, lesson.picture("hand", {43, 64}), {.x = box.x, .y = 0.3 * lesson.context.globals.sH}),
      txt(lesson.group, std::move(word), {.x = box.x, .y = 0.8 * lesson.context.globals.sH, .scl = 1.215}) {}

/// The left hand is the right one's mirror image.
void MoveLesson::Side::setHandScale(double scale) { hand.set({.xScale = direction * scale, .yScale = scale}); }

MoveLesson::MoveLesson(shell::Context& services, Scope& gameScope, engine::Group& front, engine::Group& back,
                       std::function<void()> next)
    : Lesson(services, gameScope, front, std::move(next)),
      left(*this, -1, picture("txt-left", {64, 25})),
      right(*this, 1, picture("txt-right", {64, 23})),
      touchTxt(back, picture("txt-touchtomove", {256, 28}), {.y = headlineY(), .scl = 1.35}) {}

void MoveLesson::begin(const engine::Node& player) {
  group.isVisible = true;
  // The right hand goes down at once, the left one after 400 ms and the right one again after 800.
  // The repeat opens with a wait, so the beat stays even.
  press(right, left);
  pulse = context.clock.sequence()
              .wait(pressTime)
              .then([this] { press(left, right); })
              .wait(pressTime)
              .then([this] { press(right, left); })
              .repeat();
  listeners += context.engine.touches.unclaimed.listen([this](auto& finger) { touch(finger); });
  // The player is held by reference and must live for as long as the watch runs.
  watching = context.clock.eachFrame([this, &player] { watch(player.x); });
}

void MoveLesson::touch(const engine::Touch& finger) {
  // Moves are ignored, so a half stays lit while the finger slides, even over the middle. A new
  // finger lights its own half and darkens the other; a lift darkens both.
  if (finger.moved()) return;
  // Touches count x from the left edge, the hints from the middle: with sW at 240, a finger at 241
  // is on the right.
  const bool isOnRight = finger.position.x > context.globals.sW;
  left.box.alpha = finger.began() && !isOnRight ? 1 : 0;
  right.box.alpha = finger.began() && isOnRight ? 1 : 0;
}

void MoveLesson::press(Side& pressed, Side& raised) {
  pressed.setHandScale(pressedScale);
  raised.setHandScale(1);
}

void MoveLesson::watch(double playerX) {
  // Tested before the loop, so the step concludes one frame after the second side is reached.
  if (left.isReached && right.isReached) {
    conclude();
    return;
  }
  for (Side* side : {&left, &right}) {
    // With sW at 240, the left side is reached below -120 and the right one above 120. The flag
    // keeps the fade from starting anew in every frame.
    if (side->isReached || playerX * side->direction <= context.globals.sW / 2) continue;
    side->isReached = true;
    for (engine::Image* hint : {&side->hand, &side->txt})
      tasks += context.clock.tween(*hint).to({.alpha = 0}, sideFadeTime);
  }
}

void MoveLesson::conclude() {
  // Both flags stay set, so without this the next frame would conclude again.
  watching.cancel();
  listeners.clear();
  // With the listeners gone, nothing would darken a box that is still lit.
  left.box.isVisible = right.box.isVisible = false;
  tasks += context.clock.tween(touchTxt)
               .wait(350ms)
               .to({.scl = engine::tinyScale}, 500ms, engine::ease::inBack)
               .then([this] {
                 // The headline hangs on the back layer and not on the lesson's group, so finish
                 // would leave it standing.
                 touchTxt.removeFromParent();
                 finish();
               });
}

}  // namespace zumbalo::gameplay
