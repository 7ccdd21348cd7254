#include "menus/progression/DailyBonusBar.h"

#include <algorithm>

namespace zumbalo::menus {
namespace {

// Of the bar's middle, from the left edge of the screen.
constexpr double xShown = 40;
constexpr double xHidden = -20;
constexpr double yBottom = DashboardGroup::yShow + 110;

}  // namespace

DailyBonusBar::DailyBonusBar(DashboardGroup& dashboard)
    : SlidingBar(dashboard, {xShown - dashboard.context.globals.sW, yBottom},
                 {xHidden - dashboard.context.globals.sW, yBottom}) {
  listeners += scope.on<gameplay::Init>([this](auto& event) {
    if (!event.first) return;
    bonus.checkTimeOut();
    bonus.reset12AM();
    setBarHeight();
  });
  listeners += scope.on<ShowFruitsStats>([this](auto& event) {
    if (event.points) {
      takeScore(*event.points, event.time);
    } else {
      setBarHeight();
    }
  });
}

void DailyBonusBar::takeScore(std::int64_t points, engine::Millis time) {
  bonus.checkTimeOut();
  setBarHeight();
  const double start = bonus.progress();
  const double reached = start + static_cast<double>(points) / bonus.target();
  if (!bonus.add(points)) return;
  if (context.data.user.isBonusComplete) scope.isBonusComplete = true;
  animFill(start, reached, time);
}

void DailyBonusBar::animFill(double from, double to, engine::Millis time) {
  const double top = std::min(to, 1.0);
  // The fill keeps the pace of all the points, so that points beyond the top make it arrive early.
  const double share = to > from ? (top - from) / (to - from) : 1;
  filling = context.clock.tween(fillContainer.size.height).toValue(top * fillSize.height, time * share).then([this] {
    setBarHeight();
  });
}

void DailyBonusBar::setBarHeight() {
  filling.cancel();
  fillContainer.size.height = std::min(bonus.progress(), 1.0) * fillSize.height;
}

}  // namespace zumbalo::menus
