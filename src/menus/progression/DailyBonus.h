#pragma once

#include <cstdint>

#include "engine/ports/WallClock.h"
#include "menus/Events.h"
#include "shell/Context.h"

namespace zumbalo::menus {

/// The rules of the daily bonus. Final scores add up to a target, which earns one reward; then nothing counts until
/// a launch on another day. All its state is in the player's record.
class DailyBonus {
public:
  explicit DailyBonus(shell::Context& context);

  /// How many points earn the reward.
  double target() const;
  /// The share of the target that has been gathered.
  double progress() const { return data.user.dailybonus / target(); }

  /// Empties a bar that was completed long enough ago. That does not open it.
  void checkTimeOut();
  /// For the launch: opens a completed bar once a new day has reached the reset hour.
  void reset12AM();
  /// Counts a game's final score, if the bar is open, and tells whether it was.
  bool add(std::int64_t points);
  /// Rings or diamonds, by chance.
  GetDailyBonus drawReward();

private:
  const shell::DailyBonusRules& rules() const { return data.server().game.dailybonus; }
  void resetBar();

  shell::Data& data;
  const engine::WallClock& wallClock;
  engine::Random& random;
};

}  // namespace zumbalo::menus
