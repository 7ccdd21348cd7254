/*
 * Keeps the daily bonus in the player's record behind two locks, the time of completion and the
 * completed flag. Points count only while both are clear. checkTimeOut clears the time alone,
 * while reset12AM clears both.
 */
#include "menus/progression/DailyBonus.h"

#include <chrono>

namespace zumbalo::menus {
namespace {

constexpr std::chrono::seconds lockout = 23h;

}  // namespace

DailyBonus::DailyBonus(shell::Context& context)
    : data(context.data), wallClock(context.engine.ports.wallClock), random(context.random) {}

double DailyBonus::target() const {
  const shell::BonusTarget& bonus = data.server().game.bonus;
  // The target grows with the upgrade: a base of 1000 at level 3 with a multiplier of 2 asks for
  // 6000 points.
  return bonus.base * data.levelOf(shell::Upgrade::ScoreMult) * bonus.mult;
}

void DailyBonus::checkTimeOut() {
  const auto completedAt = data.user.dailybonustimeout;
  if (completedAt && *completedAt < wallClock.now() - lockout.count()) resetBar();
}

void DailyBonus::reset12AM() {
  const engine::LocalTime now = wallClock.localTime();
  // With a reset hour of 6, a bar completed yesterday stays shut at 5:59 and opens at 6:00.
  if (!data.user.isBonusComplete || now.hour < rules().timereset || now.day == data.user.dailybonusday) return;
  resetBar();
  data.user.isBonusComplete = false;
  data.save();
}

bool DailyBonus::add(std::int64_t points) {
  shell::UserRecord& user = data.user;
  if (user.dailybonustimeout || user.isBonusComplete) return false;
  user.dailybonus += static_cast<double>(points);
  if (user.dailybonus >= target()) {
    // Points beyond the target are dropped, so the stored sum never passes it here.
    user.dailybonus = target();
    user.isBonusComplete = true;
    user.dailybonustimeout = wallClock.now();
    user.dailybonusday = wallClock.localTime().day;
    data.save();
  }
  return true;
}

GetDailyBonus DailyBonus::drawReward() {
  // A coinpercent of 70 gives rings for draws up to 70 and diamonds above.
  if (random.between(1, 100) <= rules().coinpercent) return {shell::CostType::Soft, rules().bonuscoin};
  return {shell::CostType::Hard, rules().bonusdiamond};
}

void DailyBonus::resetBar() {
  data.user.dailybonus = 0;
  data.user.dailybonustimeout.reset();
}

}  // namespace zumbalo::menus
