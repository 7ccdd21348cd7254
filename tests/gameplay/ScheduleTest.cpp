#include <gtest/gtest.h>

#include "gameplay/Playground.h"
#include "support/Bot.h"

// The shipped spawn schedule is fair: there is a way to catch all of every group.
namespace zumbalo::gameplay {
namespace {

using shell::GameMode;

constexpr int mostAttempts = 12;
constexpr int longestGroup = 3000;

/// Plays the group by touches, from the crate's end of the branch, where the group before it leaves the bush.
bool catchesAll(test::Playground& game, const shell::SpawnGroup& group, GameMode mode, int attempt) {
  game.scope.send(Reset{});
  game.start(mode);
  game.player.group.x = Player::usualRightBound;

  engine::Tasks throws;
  engine::Millis due{};
  for (const shell::SpawnEntry& entry : group) {
    throws += game.context.clock.after(due += entry.delay, [&game, &entry] { game.objects.throwFruit(entry); });
  }
  std::size_t caught = 0;
  bool hasMissed = false;
  const auto watching = game.scope.on<Dead>([&hasMissed] { hasMissed = true; });
  const auto counting = game.scope.on<ObjectGoal>([&caught] { ++caught; });

  // A little more waywardness at each attempt makes it try another way.
  test::Skill skill = test::flawless;
  skill.misjudgement = 2 * attempt;
  test::Bot bot{game, game.field(), skill, attempt + 1U};
  for (int frame = 0; frame < longestGroup && caught < group.size() && !hasMissed; ++frame) {
    bot.act();
    game.step();
  }
  bot.play(0);
  return caught == group.size();
}

struct ScheduleTest : testing::TestWithParam<std::tuple<int, GameMode>> {};

TEST_P(ScheduleTest, TheUnupgradedBushCanCatchEveryGroupInFull) {
  const auto [width, mode] = GetParam();
  test::Playground game{{2 * width, 640}};
  ASSERT_EQ(game.context.globals.dW, width);
  int number = 0;
  for (const shell::SpawnGroup& group : game.context.config().game.spawnData.groups) {
    ++number;
    for (const shell::SpawnEntry& entry : group) EXPECT_TRUE(entry.xVelocity) << "group " << number;
    int attempt = 0;
    while (attempt < mostAttempts && !catchesAll(game, group, mode, attempt)) ++attempt;
    EXPECT_LT(attempt, mostAttempts) << "group " << number;
  }
}

// A timed game bounces as a puzzle game does.
INSTANTIATE_TEST_SUITE_P(Widths, ScheduleTest,
                         testing::Combine(testing::Values(480, 568, 694),
                                          testing::Values(GameMode::Puzzle, GameMode::Challenge)));

}  // namespace
}  // namespace zumbalo::gameplay
