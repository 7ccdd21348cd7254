/*
 * Shows experience as a percentage of what the current level needs, and adds each game's score to
 * it. The record changes at once, while the bar catches up over time. After a rise in level the
 * bar fills to the top and stays there until the title screen drains it.
 */
#include "menus/progression/ExperienceBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "menus/Events.h"
#include "menus/progression/Experience.h"

namespace zumbalo::menus {
namespace {

constexpr double full = 100;
constexpr auto drainTime = 1000ms;
constexpr double roomOnStar = 19;

}  // namespace

ExperienceBar::ExperienceBar(DashboardGroup& dashboard, engine::Group& strip, double x)
    : CurrencyBar(dashboard.context, strip, dashboard.context.font("SnowDream", 12), {x, 0}), scope(dashboard.scope) {
  txt.setPosition({7, -1});
  txt.toFront();
  touchArea.onTouch(engine::swallowTouch);

  listeners += scope.on<gameplay::Init>([this](auto& event) {
    if (event.first) show();
  });
  listeners += scope.on<ShowFruitsStats>([this](auto& event) {
    show();
    if (event.points) takeScore(*event.points, event.time);
  });
  listeners += scope.on<gameplay::TitleScreenTouch>([this] {
    // The exchange clears the flag as it reads it, so one rise in level drains the bar once.
    if (std::exchange(isLevelUp, false)) animDrain();
  });
}

void ExperienceBar::show(const engine::Pose& pose) {
  // A fill still running would overwrite the percentage set next.
  filling.cancel();
  showPercent(percentOf(context.data.user.exp));
  showLevel();
  CurrencyBar::show(pose);
}

void ExperienceBar::takeScore(std::int64_t points, engine::Millis time) {
  shell::UserRecord& user = context.data.user;
  // Both percentages must be taken before gainExperience, which may clear the experience and raise
  // the level they are measured by. With 40 of 100 gathered, 80 points run from 40 to 120, and the
  // bar stops at 100.
  animFill(percentOf(user.exp), percentOf(user.exp + points), time);
  if (!gainExperience(user, context.config().game, points)) return;
  isLevelUp = true;
  scope.isLevelUp = true;
  showLevel();
}

void ExperienceBar::animFill(double from, double to, engine::Millis time) {
  filling = context.clock.eachFrame([this, from, to, frames = engine::framesIn(time), frame = 0]() mutable {
    // The last frame uses the exact end value. A time of no frames gets there on the first call,
    // as 1 >= 0.
    const bool isLast = ++frame >= frames;
    showPercent(isLast ? to : std::lerp(from, to, frame / frames));
    if (isLast) filling.cancel();
  });
}

void ExperienceBar::animDrain() {
  filling = context.clock.eachFrame([this, frames = engine::framesIn(drainTime), frame = 0]() mutable {
    showPercent(std::round(std::lerp(full, 0.0, frame / frames)));
    // Counting after the drawing lets the first call show 100 and the last one, at frame ==
    // frames, show 0.
    if (++frame > frames) filling.cancel();
  });
}

double ExperienceBar::percentOf(std::int64_t experience) const {
  return full * static_cast<double>(experience) / context.config().game.exp.at(context.data.user.level);
}

void ExperienceBar::showPercent(double percent) {
  // Width and text share the cap. At 50 percent the fill is 64 * 50 / 100 = 32 wide, and the text
  // drops fractions, so 99.9 reads "99%".
  const double shown = std::min(percent, full);
  fillContainer.size.width = fillSize.width * shown / full;
  txt.setText(fmt::format("{}%", static_cast<int>(shown)));
}

void ExperienceBar::showLevel() {
  levelText.setNumber(context.data.user.level);
  // Fitted after each change, since a longer number needs more room on the star.
  levelText.fitWidth(roomOnStar);
}

}  // namespace zumbalo::menus
