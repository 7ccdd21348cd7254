/*
 * Plays the first-launch tutorial through simulated touches and follows it by the events it emits.
 * A helper turns steering, swiping and waiting into touches and frames, and the tests take it
 * through the steps in order: run to both sides, bring a banana home, swipe up. They also listen
 * for objects that join the collisions, which tells them which bananas were thrown and when.
 */
#include <gtest/gtest.h>

#include "app/SceneGame.h"
#include "support/Game.h"

namespace zumbalo::gameplay {
namespace {

constexpr std::string_view banana = "fruit/banana";
constexpr std::string_view swipeHint = "Images/tutorial-txt-swipeup.png";

/// A first launch, played by touches alone.
class Beginner : public test::Game {
public:
  Beginner(test::Fakes& machine, const engine::Screen& screen) : Game(machine, {}, screen) {}

  /// Holds a finger on one half of the screen: -1 the left, 1 the right, 0 neither. Takes a frame or two.
  void hold(int side) {
    // An unchanged side still takes a step; without it the loop in bounceHome would spend its
    // passes on a game that stands still.
    if (side == held) return step();
    // Here held still names the old side, so the finger lifts from the place where it went down
    // before the other half is touched.
    if (held != 0) up(halfOn(held));
    held = side;
    if (held != 0) down(halfOn(held));
  }

  void runTo(int side) {
    hold(side);
    wait(3s);
    hold(0);
  }

  /// Keeps the bush under the banana until that is in the crate.
  void bounceHome() {
    constexpr double bushCentre = 37;
    const int goals = heard("onObjectGoal");
    // The cap ends the loop when no goal comes. Nothing is returned, so a caller that needs the
    // goal has to check onObjectGoal.
    for (int i = 0; i < 3000 && heard("onObjectGoal") == goals; ++i) {
      const auto fruit = find(banana);
      const double bush = app.scene()->field().player.group.localToContent({bushCentre, 0}).x;
      const double gap = fruit ? fruit->bounds.pointAt(engine::anchors::centre).x - bush : 0;
      // Within 10 units neither side is held, which keeps the bush from swinging to and fro under
      // the banana. A banana at 300 over a bush at 260 gives a gap of 40, so the right half is
      // held; with no banana in sight the gap is 0 and the bush rests.
      hold(std::abs(gap) < 10 ? 0 : gap < 0 ? -1 : 1);
    }
    hold(0);
  }

  void swipeUp() {
    // y grows downwards, so going from 250 to 150 is a move up.
    down({100, 250});
    up({100, 150});
  }

  bool waitToSee(std::string_view what) {
    for (int i = 0; i < 1000 && !sees(what); ++i) step();
    return sees(what);
  }

  bool seesTutorial() const {
    return std::ranges::any_of(look(), [](auto& thing) { return thing.name.starts_with("Images/tutorial"); });
  }

private:
  // The sign of side puts the finger 100 units to the left or right of sW; hold does not ask for
  // side 0.
  engine::Vec2 halfOn(int side) const { return {app.context.globals.sW + side * 100, 200}; }

  int held = 0;
};

class TutorialTest : public testing::TestWithParam<engine::Size> {
protected:
  // Has to stand before game, which is built on it: members are constructed in the order of their
  // declaration.
  test::Fakes machine;
  Beginner game{machine, {static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)}};
};

TEST_P(TutorialTest, AFirstLaunchLeadsThroughThreeStepsIntoAGame) {
  ASSERT_TRUE(game.until("onLogoHidden"));
  game.wait(1s);
  game.runTo(1);
  EXPECT_TRUE(game.sees("Images/tutorial-txt-left.png") && !game.sees("Images/tutorial-txt-right.png"));
  EXPECT_EQ(game.heard("endPhase1"), 0);
  game.runTo(-1);
  game.wait(1s);
  ASSERT_EQ(game.heard("endPhase1"), 1);
  Scope& scope = game.app.scene()->scope;
  std::vector<const BounceObject*> thrown;
  const auto watching = scope.on<AddCollision>([&thrown](auto& event) {
    // The target is a variant, so one that holds no bounce object gives null here and is skipped.
    if (auto* const* object = std::get_if<BounceObject*>(&event.target)) thrown.push_back(*object);
  });
  const auto isInFront = [&scope](const BounceObject* object) { return object->group.parent() == &scope.group; };

  // The bush stands idle, so a banana is lost and the next one is thrown at once, in front of the hints.
  ASSERT_TRUE(game.until("dead"));
  ASSERT_FALSE(thrown.empty());
  const BounceObject* const again = thrown.back();
  EXPECT_TRUE(isInFront(again));
  const engine::Bounds entering = game.find(banana).value().bounds;
  EXPECT_TRUE(entering.centre().x < 0 || entering.width() < 1) << "it must not jump into view";
  game.bounceHome();
  ASSERT_EQ(game.heard("onObjectGoal"), 1);

  ASSERT_TRUE(game.waitToSee(swipeHint));
  game.wait(5s);
  EXPECT_EQ(game.count(banana), 5);
  EXPECT_FALSE(game.sees("hud/icon-ring"));
  // Drops the events so far, among them the dead of the lost banana, so that the counts below
  // cover only what follows the swipe.
  game.events.clear();
  game.swipeUp();
  ASSERT_TRUE(game.until("finish", 600));
  EXPECT_EQ(game.heard("logEvent"), 1);
  EXPECT_FALSE(game.seesTutorial());

  // The limits are in steps, so these two lines also check how soon the game follows the tutorial.
  ASSERT_TRUE(game.until("start", 22));
  ASSERT_TRUE(game.until("startSpawn", 76));
  EXPECT_EQ(game.count("hud/icon-life"), 3);
  EXPECT_EQ(game.heard("dead"), 0);
  EXPECT_TRUE(game.until("showGameOverMenu"));

  ObjectPools& objects = game.app.scene()->field().objects;
  const BounceObject* next = nullptr;
  // The pool decides which object it hands out, so fruit is thrown until the very one from the
  // tutorial comes round again. The loop may also end without it, hence the assertion.
  for (int i = 0; i < 1000 && next != again; ++i) next = &objects.throwFruit({.xVelocity = 2});
  ASSERT_EQ(next, again);
  EXPECT_FALSE(isInFront(again)) << "its next flight is in the play layer";
}

// The shapes run from 4:3 (2048 by 1536) to 13:6 (2340 by 1080).
INSTANTIATE_TEST_SUITE_P(Screens, TutorialTest,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{2048, 1536},
                                         engine::Size{2340, 1080}));

TEST(Tutorial, TheLastStepThrowsAgainWhenAllItsBananasAreLost) {
  test::Fakes machine;
  Beginner game{machine, test::wideScreen};
  ASSERT_TRUE(game.until("onLogoHidden"));
  game.wait(1s);
  game.runTo(-1);
  game.runTo(1);
  game.bounceHome();

  std::vector<BounceObject*> thrown;
  const auto watching = game.app.scene()->scope.on<AddCollision>([&thrown](auto& event) {
    if (auto* const* object = std::get_if<BounceObject*>(&event.target)) thrown.push_back(*object);
  });
  ASSERT_TRUE(game.waitToSee(swipeHint));
  ASSERT_EQ(thrown.size(), 5);
  // A toss nearly always scores, so they are dropped off the screen by hand.
  for (BounceObject* each : std::exchange(thrown, {})) {
    // The loop walks over the list it took out of thrown, which leaves the listener an empty one
    // to fill. It must stay empty until the fifth banana is gone, and then hold five new ones.
    EXPECT_TRUE(thrown.empty());
    each->group.setPosition({0, 1000});
    game.wait(1s);
  }
  EXPECT_EQ(thrown.size(), 5);
  ASSERT_TRUE(game.waitToSee(swipeHint));
  game.swipeUp();
  EXPECT_TRUE(game.until("finish", 600));
}

}  // namespace
}  // namespace zumbalo::gameplay
