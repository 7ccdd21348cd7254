/*
 * Steps a clock by hand and checks when its timers, frame callbacks and tweens run. A step is a
 * sixtieth of a second, about 16.67 ms, and the expected numbers follow from that. Many tests
 * collect notes from callbacks, so that order and absence can both be checked.
 */
#include <gmock/gmock.h>

#include "engine/scene/Group.h"
#include "engine/time/Clock.h"

namespace zumbalo::engine {
namespace {

using testing::ElementsAre;

struct ClockTest : testing::Test {
  void step(int frames) {
    for (int i = 0; i < frames; ++i) clock.step();
  }
  std::function<void()> note(std::string text) {
    return [this, text = std::move(text)] { notes.push_back(text); };
  }

  Clock clock;
  Group node;
  std::vector<std::string> notes;
};

TEST_F(ClockTest, AChainOfShortTimersTakesTheSumOfItsTimes) {
  Task timer;
  int left = 43;
  std::function<void()> next = [&] {
    // The 43 timers add up to 860 ms, which the 52nd step is the first to reach, at 866.7 ms. Were
    // each timer to start at a step instead of at the due time of the last, each would take two
    // steps, 86 in all.
    if (left-- > 0) timer = clock.after(20ms, next);
  };
  next();
  while (timer) clock.step();
  EXPECT_EQ(clock.frame(), 52);  // 860 ms
}

TEST_F(ClockTest, OneStepRunsTimersByDueTimeThenFrameCallbacksThenAnimation) {
  Tasks tasks;
  // Registered first on purpose, as it must still run last. The 17 ms timer falls just beyond one
  // step and leaves no note.
  tasks += clock.eachAnimationFrame(note("animation"));
  tasks += clock.eachFrame(note("first callback"));
  tasks += clock.eachFrame(note("second callback"));
  tasks += clock.after(10ms, note("late"));
  tasks += clock.tween(node).to({.x = 1}, 5ms).then(note("early"));
  tasks += clock.after(5ms, note("as early, but younger"));
  tasks += clock.after(17ms, note("next step"));
  step(1);
  EXPECT_THAT(notes,
              ElementsAre("early", "as early, but younger", "late", "first callback", "second callback", "animation"));
}

TEST_F(ClockTest, EachStepOfATweenStartsFromWhereTheNodeIsThen) {
  const Task tween = clock.tween(node).wait(100ms).to({.x = 10, .scl = 3}, 100ms).to({.x = 0}, 100ms, ease::inQuad);
  step(3);
  node.x = 4;
  // Now 150 ms in, halfway through the first move, which began at 4 and not at 0: (4 + 10) / 2 is
  // 7.
  step(6);
  EXPECT_NEAR(node.x, 7, 1e-9);
  EXPECT_NEAR(node.yScale, 2, 1e-9);
  step(6);
  // Halfway through the second move inQuad gives 0.25, so a quarter of the way from 10 to 0 is
  // done.
  EXPECT_NEAR(node.x, 7.5, 1e-9);
  step(3);
  EXPECT_EQ(node.x, 0);
  EXPECT_FALSE(tween);
}

TEST_F(ClockTest, ATweenScalesAGroupsMaskOnBothAxesAndLeavesItsOwnScale) {
  node.mask.scale = {1, 2};
  const Task tween = clock.tween(node).to({.maskScale = 3}, 100ms, ease::outQuad);
  step(3);
  // outQuad(0.5) is 0.75, so x reaches 2.5 and y, which starts at 2, reaches 2.75.
  EXPECT_NEAR(node.mask.scale.x, 1 + 2 * ease::outQuad(0.5), 1e-9);
  EXPECT_NEAR(node.mask.scale.y, 2 + 1 * ease::outQuad(0.5), 1e-9);
  step(3);
  EXPECT_EQ(node.mask.scale, (Vec2{3, 3}));
  EXPECT_EQ(node.xScale, 1);
}

TEST_F(ClockTest, APauseLengthensATaskByItsOwnLength) {
  Tasks tasks;
  int frames = 0;
  tasks += clock.tween(node.x).toValue(60, 1000ms).then(note("end"));
  tasks += clock.eachFrame([&frames] { ++frames; });
  step(10);
  tasks.pause();
  step(50);
  // Pauses do not add up: the single resume below undoes both. The tween then needs its remaining
  // 50 steps, whatever time has passed.
  tasks.pause();
  step(50);
  EXPECT_NEAR(node.x, 10, 1e-9);
  tasks.resume();
  step(49);
  EXPECT_TRUE(notes.empty());
  step(1);
  EXPECT_THAT(notes, ElementsAre("end"));
  EXPECT_EQ(frames, 60);
}

TEST_F(ClockTest, AnythingMayBeCancelledFromInsideAnyCallback) {
  auto owner = std::make_unique<std::pair<Group, Task>>();
  // The callback destroys the node and the tween that is calling it, so the rest of the chain must
  // not run.
  owner->second = clock.tween(owner->first).wait(1ms).then([&] { owner.reset(); }).to({.x = 1}, 1ms).then(note("rest"));
  Task victim;
  Task killer = clock.every(2ms, [&] {
    // The note is written after the killer cancels itself, so a running callback has to stay
    // intact until it returns. The victim was due in the same step.
    killer.cancel();
    victim = {};
    notes.emplace_back("killer");
  });
  victim = clock.after(3ms, note("victim"));
  step(5);
  EXPECT_THAT(notes, ElementsAre("killer"));
}

TEST_F(ClockTest, AHandleThatHasEndedCannotTouchTheTaskThatReusesItsRecord) {
  Task old = clock.after(1ms, [] {});
  step(1);
  const Task fresh = clock.after(1ms, note("fresh"));
  // Were a handle to know its task by the record alone, these calls would stop the fresh one.
  old.pause();
  old.cancel();
  step(1);
  EXPECT_THAT(notes, ElementsAre("fresh"));
}

TEST_F(ClockTest, ARepeatThatTakesNoTimeStillLetsTheStepEnd) {
  const Task timer = clock.every(0ms, note("tick"));
  step(1);
  // Without a bound on repeats, a timer that is due again at once would never let step() return.
  EXPECT_EQ(notes.size(), 17);
}

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsKnownMiddle) {
  const std::pair<Easing, double> curves[] = {
      {ease::inQuad, 0.25},    {ease::outQuad, 0.75},   {ease::inOutQuad, 0.5},    {ease::inCubic, 0.125},
      {ease::outCubic, 0.875}, {ease::inExpo, 0.03125}, {ease::outExpo, 0.96875},  {ease::inBack, -0.0877},
      {ease::outBack, 1.0877}, {ease::linear, 0.5},     {ease::outBounce, 0.7656},
  };
  for (const auto& [curve, middle] : curves) {
    // The ends are held far more tightly than the middles, which the table rounds to four places.
    // A bare 2^(10(t - 1)) would start inExpo at about 0.001 and fail here.
    EXPECT_NEAR(curve(0), 0, 1e-9);
    EXPECT_NEAR(curve(0.5), middle, 1e-4);
    EXPECT_NEAR(curve(1), 1, 1e-9);
  }
}

}  // namespace
}  // namespace zumbalo::engine
