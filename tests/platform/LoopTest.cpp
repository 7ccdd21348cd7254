/*
 * Feeds hand-made frame times and SDL events to the step pacing, the pointer tracking and the
 * whole loop. StepPacer and Fingers are tried on their own, fresh in each test, since both carry
 * state from one call to the next. The loop test goes through SDL's real event queue instead: a
 * tap is queued before run(), and the listener that hears it end queues the window events, with
 * the quit last.
 */
#include <gmock/gmock.h>

#include "platform/GameLoop.h"
#include "platform/Studio.h"

namespace zumbalo::platform {
namespace {

using engine::Millis;
using engine::SystemEvent;
using engine::TouchPhase;

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
  return {.button = {.type = type, .which = device, .button = which, .x = x, .y = y}};
}

// SDL gives finger places as fractions of the window, so 0.5, 0.5 is the middle of a window of
// whatever size.
SDL_Event finger(Uint32 type, SDL_FingerID id) {
  return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5, .y = 0.5}};
}

SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

TEST(StepPacer, TakesSixtyStepsASecondAtAnyRefreshRate) {
  for (const int rate : {24, 30, 50, 60, 75, 120, 144, 240}) {
    StepPacer pacer;
    int steps = 0;
    // 10 * rate frames make ten seconds, so 600 steps are due; the tolerance of one allows for a
    // part of a step still held over.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.stepsFor(Millis{1000.0 / rate});
    EXPECT_NEAR(steps, 600, 1) << rate;
  }
}

TEST(StepPacer, GivesEveryFrameAsManyStepsOnADisplayAtAWholeFractionOfItsRate) {
  for (const int rate : {15, 20, 30, 60}) {
    StepPacer pacer;
    for (int frame = 0; frame < 100; ++frame) {
      // The jitter cancels out over two frames. At 60 Hz they last 14.7 and 18.7 ms, and the short
      // one must still get its step.
      const Millis jitter = frame % 2 == 0 ? -2ms : 2ms;
      ASSERT_EQ(pacer.stepsFor(Millis{1000.0 / rate} + jitter), 60 / rate) << rate << " Hz, frame " << frame;
    }
  }
}

TEST(StepPacer, RidesOutJitterAndForgetsAStall) {
  StepPacer pacer;
  for (int frame = 0; frame < 100; ++frame) {
    ASSERT_EQ(pacer.stepsFor(engine::stepTime + (frame % 2 == 0 ? -2ms : 2ms)), 1);
  }
  // Ten seconds are worth 600 steps. What exceeds the cap must be dropped, or the next frame would
  // get more than one step.
  EXPECT_EQ(pacer.stepsFor(10s), StepPacer::mostStepsAtOnce);
  EXPECT_EQ(pacer.stepsFor(engine::stepTime), 1);
}

TEST(Fingers, TheLeftButtonIsAFingerWithinTheLetterbox) {
  Fingers fingers{{480, 320}};
  const engine::Size window{1160, 640};
  const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION}};
  // A motion is no touch while the left button is up; the same event counts as a move at the end,
  // once the button is down.
  EXPECT_FALSE(fingers.touchFrom(motion, window));
  EXPECT_FALSE(fingers.touchFrom(button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT), window));
  // SDL also reports touches as mouse events, marked SDL_TOUCH_MOUSEID; taking those too would
  // count a finger twice.
  EXPECT_FALSE(fingers.touchFrom(button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window));
  // The scale is min(1160 / 480, 640 / 320) = 2, which leaves side bars of (1160 - 960) / 2 = 100
  // pixels: x = (120 - 100) / 2 = 10 and y = 40 / 2 = 20.
  EXPECT_EQ(fingers.touchFrom(button(SDL_MOUSEBUTTONDOWN, 120, 40), window).value().position, (engine::Vec2{10, 20}));
  EXPECT_TRUE(fingers.touchFrom(motion, window).value().moved());
}

TEST(Fingers, RealFingersKeepTheirNumbersWhileTheyAreDown) {
  Fingers fingers{{480, 320}};
  std::vector<int> ids;
  // SDL's ids may exceed an int, as 1 << 40 does, or be 0. Lifting the first finger frees number
  // 1, which finger 5 then takes.
  for (const SDL_Event& event :
       {finger(SDL_FINGERDOWN, 1LL << 40), finger(SDL_FINGERDOWN, 0), finger(SDL_FINGERUP, 1LL << 40),
        finger(SDL_FINGERMOTION, 0), finger(SDL_FINGERDOWN, 5)}) {
    const engine::Touch touch = fingers.touchFrom(event, {1160, 640}).value();
    EXPECT_EQ(touch.position, (engine::Vec2{240, 160}));
    ids.push_back(touch.id);
  }
  EXPECT_THAT(ids, testing::ElementsAre(1, 2, 1, 2, 1));
}

using Loop = Studio;

TEST_F(Loop, PassesOnATapWithinOneFrameAndTheSystemsEvents) {
  const auto post = [](std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
  };
  std::vector<SystemEvent> events;
  std::vector<TouchPhase> phases;
  engine::Listeners listeners;
  listeners += engine.systemEvents.listen([&](SystemEvent event) { events.push_back(event); });
  listeners += engine.touches.unclaimed.listen([&](const engine::Touch& touch) {
    phases.push_back(touch.phase);
    if (!touch.ended()) return;
    post({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          {.type = SDL_QUIT}});
  });

  // Both events are queued before the loop first polls, so looking only at the button's latest
  // state would miss the tap.
  post({button(SDL_MOUSEBUTTONDOWN, 10, 10), button(SDL_MOUSEBUTTONUP, 10, 10)});
  GameLoop{window, engine}.run();

  EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended));
  // Losing focus and being minimized together make one Suspend, and coming back makes one Resume.
  // A quit while suspended brings Exit with no Resume before it.
  EXPECT_THAT(events, testing::ElementsAre(SystemEvent::Start, SystemEvent::Suspend, SystemEvent::Resume,
                                           SystemEvent::Suspend, SystemEvent::Exit));
}

}  // namespace
}  // namespace zumbalo::platform
