/*
 * Tests what a finished game earns: experience and levels, the daily bonus, and the board that
 * counts the score up and keeps the best. The rules for experience and the bonus are called
 * directly; the board runs inside a whole visit, stepped by frames, and is compared with the saved
 * record. Many of the numbers rest on the level bonus, which adds the level as a percentage and
 * rounds up, so 250 at level 4 becomes 260.
 */
#include "engine/DrawList.h"
#include "menus/Visit.h"
#include "menus/progression/DailyBonus.h"
#include "menus/progression/Experience.h"
#include "support/Rig.h"

namespace zumbalo::test {
namespace {

using shell::FruitKind;

constexpr std::int64_t hour = 3600;
// Puts the next level out of reach, so that no level-up board comes up in tests of something else.
const nlohmann::json slowLevels = R"({"game": {"exp": [100000]}})"_json;

TEST(Experience, MoreThanTheNeedGivesOneLevelAndTheRestIsDropped) {
  struct Case {
    int level, exp, points, newLevel, newExp;
  };
  shell::GameConfig rules;
  rules.exp = {{100, 200}};
  // Level 1 needs 100 and the levels from 2 on need 200, since the last entry serves all that
  // follow. The need itself is not enough: 90 + 10 stays at level 1 with 100, while 90 + 20 gives
  // level 2 with 0. Even 950 points give a single level, and a record already beyond its need
  // rises with 0 points.
  for (const Case& each : {Case{1, 90, 20, 2, 0}, Case{1, 90, 10, 1, 100}, Case{1, 0, 950, 2, 0},
                           Case{7, 0, 200, 7, 200}, Case{7, 1, 200, 8, 0}, Case{1, 150, 0, 2, 0}}) {
    shell::UserRecord user{.level = each.level, .exp = each.exp};
    EXPECT_EQ(menus::gainExperience(user, rules, each.points), each.newLevel > each.level);
    EXPECT_EQ(user.level, each.newLevel);
    EXPECT_EQ(user.exp, each.newExp);
  }
}

TEST(Experience, TheBarShinesOnlyWhereItIsFilled) {
  for (const int exp : {0, 30, 99}) {
    SCOPED_TRACE(exp);
    MenuMachine machine{{{"exp", exp}}};
    Visit game{machine};
    const std::optional<engine::Thing> shine = game.find("menus/bar-exp-shine");
    const std::optional<engine::Thing> bar = game.find("menus/bar-exp-bkgr");
    ASSERT_TRUE(bar);
    // Only at 99 does the fill reach the place of the shine, which the offset below holds to one
    // spot on the bar.
    EXPECT_EQ(shine.has_value(), exp == 99);
    if (shine) {
      EXPECT_EQ(shine->bounds.centre() - bar->bounds.centre(), (engine::Vec2{27, -3}));
    }
  }
}

TEST(DailyBonus, ClosesAtItsTargetUntilALaunchOnAnotherAfternoon) {
  MenuMachine machine{{{"dailybonus", 1000}}};
  Rig rig{machine};
  menus::DailyBonus bonus{rig.context};
  const shell::UserRecord& user = rig.context.data.user;

  // 1000 + 199 is one short of the target of 1200. The next 400 would make 1599, but the sum stops
  // at the target.
  bonus.add(199);
  EXPECT_FALSE(user.isBonusComplete);
  bonus.add(400);
  EXPECT_EQ(machine.savedUser()["dailybonus"], 1200);
  EXPECT_EQ(machine.savedUser()["isBonusComplete"], true);

  // At exactly 23 hours the full bar stays; one second more empties it. An empty bar is still
  // closed to new points, as the check after reset12AM shows.
  machine.wallClock.start += 23 * hour;
  bonus.checkTimeOut();
  EXPECT_EQ(bonus.progress(), 1);
  machine.wallClock.start += 1;
  bonus.checkTimeOut();
  EXPECT_EQ(bonus.progress(), 0);
  bonus.reset12AM();
  EXPECT_FALSE(bonus.add(10)) << "it is only eleven o'clock";

  // Takes the clock from eleven to just past twelve, and only then does reset12AM open the bonus
  // again.
  machine.wallClock.start += hour;
  bonus.reset12AM();
  EXPECT_TRUE(bonus.add(600));
  EXPECT_EQ(bonus.progress(), 0.5);
  // The 600 points are unchanged, but with the multiplier at 2 they count against 2400 instead of
  // 1200.
  rig.context.data.user.upgrades.set("scoremult", 2);
  EXPECT_EQ(bonus.progress(), 0.25);
}

/// The height of the window through which a bar's fill shows.
double fillHeight(const engine::Group& group, std::string_view fill) {
  for (const engine::Node* child : group.children()) {
    // The group that holds the fill has to be a container, whose height is the window's. The cast
    // is to a reference, so it throws for any other kind of group.
    if (child->label().name == fill) return dynamic_cast<const engine::Container&>(group).size.height;
    if (const engine::Group* inner = child->asGroup()) {
      // -1 means not found, so the height 0 of an empty bar still counts as a find and ends the
      // search.
      if (const double height = fillHeight(*inner, fill); height >= 0) return height;
    }
  }
  return -1;
}

TEST(DailyBonus, PointsBeyondTheTargetFillTheBarToTheTopEarly) {
  MenuMachine machine{{{"dailybonus", 1150}}, slowLevels};
  Visit game{machine};
  game.finishGame({.score = 400});  // 50 of its 404 points reach the top: 43 of the 350 ms.
  game.step(2);
  // Two steps end before those 43 ms and the third after them, so the fill is full long before the
  // count-up is over.
  EXPECT_LT(fillHeight(game.engine.root, "menus/bar-bonus-fill"), 207);
  game.step();
  EXPECT_EQ(fillHeight(game.engine.root, "menus/bar-bonus-fill"), 207);
}

TEST(GameOver, CountsUpThenAddsTheLevelBonusAndKeepsTheBest) {
  MenuMachine machine{{{"level", 4}, {"scores", {{"puzzle", 123}}}}, slowLevels};
  Visit game{machine};
  game.finishGame({.score = 250});
  game.step(5);
  EXPECT_TRUE(game.sees("18"));
  // The record holds the final score and experience after five steps, while the board is still
  // counting, so it does not depend on the player watching to the end.
  EXPECT_EQ(machine.savedUser()["scores"]["puzzle"], 260);
  EXPECT_EQ(machine.savedUser()["exp"], 260);
  game.step(90);
  // The count-up ends on the bare 250 with the old best of 123 still standing; the 4% comes
  // afterwards and turns both into 260.
  EXPECT_TRUE(game.sees("250") && game.sees("123"));
  game.wait(300ms);
  EXPECT_EQ(game.count("260"), 2);
  EXPECT_TRUE(game.sees("+4%"));

  game.press("menus/btn-play");
  game.finishGame({.score = 20});
  game.wait(500ms);
  // 20 and 4% make 20.8, which is shown as 21 and leaves the best alone.
  EXPECT_TRUE(game.sees("21") && game.sees("260"));
  EXPECT_EQ(machine.savedUser()["scores"]["puzzle"], 260);
}

TEST(GameOver, OnlyAScoreAboveTheBestIsANewBest) {
  constexpr auto openTime = 500ms;
  // 250 and the level bonus of 4% make 260.
  for (const int best : {260, 259}) {
    SCOPED_TRACE(best);
    MenuMachine machine{{{"level", 4}, {"scores", {{"puzzle", best}}}}, slowLevels};
    Visit game{machine};
    game.finishGame({.score = 250});
    // The best stands under the score, which ends at 260 as well.
    const auto bestText = [&game] {
      std::optional<engine::Bounds> lowest;
      for (const engine::Thing& thing : game.look()) {
        // Both numbers are accepted because the text under watch changes from 259 to 260 when the
        // best is beaten. The lowest text has the largest top, as y grows downwards.
        const bool isBest = thing.name == "259" || thing.name == "260";
        if (isBest && (!lowest || thing.bounds.top > lowest->top)) lowest = thing.bounds;
      }
      return lowest.value_or(engine::Bounds{});
    };
    game.wait(openTime);  // The board has popped in.
    const engine::Bounds before = bestText();
    bool bumped = false;
    for (int frame = 0; frame < 180; ++frame) {
      game.step();
      // Compares on every frame, since a bump that has settled again would not show at the end.
      bumped = bumped || bestText() != before;
    }
    EXPECT_EQ(bumped, best < 260);
    EXPECT_EQ(machine.savedUser()["scores"]["puzzle"], 260);
  }
}

TEST(GameOver, ANewBestFlashesInColoursThatReadOnTheWalnut) {
  MenuMachine machine{{{"level", 4}, {"scores", {{"puzzle", 100}}}}, slowLevels};
  Visit game{machine};
  game.finishGame({.score = 250});
  game.wait(3s);
  // The new best, 260, stands under the score, which is 260 as well.
  engine::Bounds best;
  for (const engine::Thing& thing : game.look()) {
    if (thing.name == "260" && thing.bounds.top > best.top) best = thing.bounds;
  }
  ASSERT_FALSE(best.isEmpty());

  // The tint multiplies the font's own white and gold, over a ground that is darker than half.
  double darkest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    engine::DrawList list;
    game.engine.draw(list, 1);
    for (const engine::Vertex& corner : list.vertices()) {
      if (!best.contains({corner.x, corner.y}) || corner.color[3] == 0) continue;
      // The colours are stored multiplied by their alpha, so dividing by it gives the plain colour
      // back. The line above has already left out an alpha of 0.
      const auto channel = [&corner](int i) { return static_cast<double>(corner.color[i]) / corner.color[3]; };
      // These are the Rec. 709 luminance weights. They add up to 1, so white gives 1 and pure red
      // 0.2126.
      darkest = std::min(darkest, 0.2126 * channel(0) + 0.7152 * channel(1) + 0.0722 * channel(2));
    }
  }
  EXPECT_GT(darkest, 0.55);
}

TEST(GameOver, ASevenDigitScoreItsBonusAndTheBestStayOnTheBoard) {
  for (const bool isTall : {false, true}) {
    MenuMachine machine{{{"level", 9}, {"scores", {{"puzzle", 9'999'999}}}}, slowLevels};
    Visit game{machine, shell::Env::Production, isTall ? wideScreen : narrowScreen};
    // With 9% this makes 9,919,000, just under the best of 9,999,999, so three texts of seven
    // digits or a bonus have to fit at the same time.
    game.finishGame({.score = 9'100'000});
    game.wait(1800ms);  // The count-up is over, and the bonus is out.
    const double boardEnd = game.find(isTall ? "menus/bkgr-menu-wide" : "menus/bkgr-menu").value().bounds.right;
    const engine::Bounds score = game.find("9919000").value().bounds;
    const engine::Bounds bonus = game.find("+9%").value().bounds;
    EXPECT_LT(score.right, bonus.left) << isTall;
    EXPECT_LT(bonus.right, boardEnd) << isTall;
    EXPECT_LT(game.find("9999999").value().bounds.right, boardEnd) << isTall;
  }
}

TEST(GameOver, TheCountUpStepsOnEveryFourthFrameAndMayPassTheScore) {
  MenuMachine machine{noRecord, slowLevels};
  Visit game{machine};
  game.finishGame({.score = 40});
  // Spread over 23 steps, 40 comes to 2 a step. After 87 frames 22 steps have been made, which
  // shows 44; the 23rd shows 46, and the frame after that puts the score itself in place.
  game.step(87);
  EXPECT_TRUE(game.sees("44"));
  game.step(3);
  EXPECT_TRUE(game.sees("46") && !game.sees("40")) << "23 steps of 2";
  game.step();
  EXPECT_TRUE(game.sees("40"));
}

TEST(GameOver, OnlyAFruitFirstCaughtInThisGameShines) {
  MenuMachine machine{{{"fruits", {{"apple", 3}, {"banana", 2}, {"durian", 9}}}}};
  Visit game{machine};
  // The record counts this game's catch already. Of bananas it has 2 and the game caught 2, so
  // they are new; of apples it has 3 and the game caught 1, so they were known before.
  gameplay::Tally result;
  result.fruits[FruitKind::Apple] = 1;
  result.fruits[FruitKind::Banana] = 2;
  game.finishGame(result);
  game.wait(1s);
  EXPECT_TRUE(game.sees("menus/icon-apple") && game.sees("menus/icon-orange-hidden"));
  ASSERT_EQ(game.count("menus/icon-shine"), 1);
  // The shine does not carry the name of its fruit, so it is matched by its place.
  EXPECT_NEAR(game.placeOf("menus/icon-shine").x, game.placeOf("menus/icon-banana").x, 0.01);
  EXPECT_EQ(machine.savedUser()["fruits"]["durian"], 9);
}

TEST(GameOver, TheLevelUpComesFirstAndTheBonusPaysOnce) {
  for (const bool isRings : {true, false}) {
    // A coinpercent of 100 makes the bonus 250 rings and one of 0 makes it 5 diamonds, so each
    // pass knows its payout beforehand.
    MenuMachine machine{noRecord, {{"game", {{"dailybonus", {{"coinpercent", isRings ? 100 : 0}}}}}}};
    Visit game{machine};
    // Enough for a level and for the daily target of 1200 at once, which puts the two boards in
    // competition.
    game.finishGame({.score = 2000});
    game.wait(2s);
    EXPECT_TRUE(game.sees("New Score Bonus 2%") && game.sees("100%"));
    EXPECT_FALSE(game.sees("menus/btn-get"));
    game.press("menus/btn-quit");
    EXPECT_TRUE(game.sees(isRings ? "250" : "x5"));
    // Two fingers on the same button must still be paid once.
    game.pressBoth("menus/btn-get", "menus/btn-get");
    EXPECT_EQ(machine.savedUser()["softCurrency"], isRings ? 250 : 0);
    EXPECT_EQ(machine.savedUser()["hardCurrency"], isRings ? 0 : 5);

    game.press("menus/btn-play");
    game.step(5);
    EXPECT_TRUE(game.sees("0%")) << "the experience bar has drained";
  }
}

TEST(GameOver, ABonusOutrunByTheNextGameIsOfferedAfterItOnce) {
  MenuMachine machine{noRecord, slowLevels};
  Visit game{machine};
  game.finishGame({.score = 2000});
  game.wait(800ms);
  ASSERT_TRUE(game.tap("menus/btn-play"));

  // An empty game earns nothing, so a bonus after the first one can only be left over from the
  // 2000 points. After the second there must be none, as it has been collected.
  for (const bool isDue : {true, false}) {
    game.finishGame({});
    game.wait(2s);
    ASSERT_EQ(game.sees("menus/btn-get"), isDue);
    if (isDue) game.press("menus/btn-get");
    game.press("menus/btn-play");
  }
}

}  // namespace
}  // namespace zumbalo::test
