/*
 * Shows the result of a game. Statistic events supply the score beforehand and Init the mode;
 * open() then settles the final and the best score at once and starts the show. A large enough
 * score counts up in animIncr(), a small one is written directly, and both go on through
 * bonusAnim() to revealBonus(). hide() cancels the tasks behind all this, so a reset or an exit
 * can cut in at any moment.
 */
#include "menus/results/GameoverScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "menus/Events.h"
#include "menus/progression/Experience.h"
#include "shell/Tints.h"

namespace zumbalo::menus {
namespace {

using namespace gameplay;

constexpr auto openTime = 350ms;

constexpr int countSteps = 30;  ///< A step is this share of the score. A score below it is shown at once.
constexpr int countFrames = 90;
constexpr int framesPerStep = 4;
constexpr auto pauseWithoutCount = 170ms;

constexpr auto revealDelay = 200ms;
constexpr auto bonusStayTime = 500ms;
constexpr auto bonusFadeTime = 500ms;
constexpr double bonusX = 85;
constexpr double bonusGap = 4;  ///< From a score that reaches past `bonusX`.
constexpr double bonusDrift = 15;
constexpr engine::Color bonusGreen{0.45, 0.9, 0.2};

/// The rainbow halfway to white: its purple and its pink would sink into the board's walnut.
constexpr auto newBestColors = [] {
  std::array<engine::Color, shell::rainbow.size()> light{};
  for (std::size_t i = 0; i < light.size(); ++i) light[i] = shell::rainbow[i].towards(engine::colors::white, 0.5);
  return light;
}();

}  // namespace

GameoverScreen::GameoverScreen(DashboardGroup& dashboard)
    : MenuOvly(dashboard.context, dashboard, DashboardGroup::yShow),
      scope(dashboard.scope),
      bkgr(group, dashboard.board()) {
  txtBonus.color() = bonusGreen;
  listeners += scope.on<Init>([this](auto& event) {
    mode = event.mode;
    score = 0;
  });
  listeners += scope.on<Statistic>([this](auto& event) { score = shell::Amount{event.target.score}; });
  listeners += scope.on<ShowGameOverMenu>([this] { open(); });
  listeners += scope.onAny<Reset, Exit>([this] { hide(); });
}

void GameoverScreen::hide() {
  countUp.cancel();
  reveal.cancel();
  flash.cancel();
  // The flash can stop on any of its colours, so white is restored for the next opening.
  txtBest.color() = engine::colors::white;
  MenuOvly::hide();
}

void GameoverScreen::open() {
  animPopIn({.time = openTime, .skipScr = true});
  bonusPercent = context.data.user.level;
  finalScore = shell::Amount{score + bonusScoreLevel(score, bonusPercent)};
  // Needs the final score to compare with, and must come before the reveal, which reads isNewBest.
  keepBestScore();

  txtBonus.isVisible = false;
  if (finalScore >= countSteps) {
    animIncr();
  } else {
    txtScore.setText(std::to_string(finalScore));
    bonusAnim(pauseWithoutCount);
  }
  scope.send(ShowFruitsStats{.target = group, .points = finalScore, .time = openTime});
}

void GameoverScreen::keepBestScore() {
  shell::Amount& best = context.data.user.scores[mode];
  // The text takes the old record before it is overwritten below, so the board opens with the old
  // best and revealBonus() swaps in the new one. An equal score is no new best.
  txtBest.setText(std::to_string(best.value()));
  isNewBest = best < finalScore;
  if (isNewBest) best = finalScore;
}

void GameoverScreen::animIncr() {
  // Rounds up: a score of 100 gives (100 + 29) / 30 = 4, which is also the first number shown.
  const std::int64_t step = (score + countSteps - 1) / countSteps;
  txtScore.bumpValue(std::to_string(step));
  countUp = context.clock.eachFrame([this, step, frame = 0]() mutable {
    // Frames 1 to 90 count, and frame 91 shows the exact score. With a step of 4, frame 4 shows 8,
    // and frame 88, the last to change the text, shows 4 * 23 = 92.
    if (++frame > countFrames) {
      txtScore.bumpValue(std::to_string(score));
      bonusAnim(0ms);
      countUp.cancel();
    } else if (frame % framesPerStep == 0) {
      // Rounded up, the steps can run past the score before it is shown exactly.
      txtScore.bumpValue(std::to_string(step * (1 + frame / framesPerStep)));
    }
  });
}

void GameoverScreen::bonusAnim(engine::Millis delay) {
  reveal = context.clock.after(delay + revealDelay, [this] { revealBonus(); });
}

void GameoverScreen::revealBonus() {
  txtScore.bumpValue(std::to_string(finalScore));
  if (isNewBest) {
    txtBest.bumpValue(std::to_string(finalScore));
    flash = shell::flashRainbowColor(context.clock, txtBest.color(), 150ms, newBestColors);
  }

  // A score whose right end is at 90 pushes the bonus to 94; with an end at 81 or less it stays at
  // 85.
  const double x = std::max(bonusX, txtScore.x + txtScore.width() + bonusGap);
  txtBonus.showAt({}, {x, txtScore.y});
  txtBonus.bumpValue(fmt::format("+{}%", bonusPercent));
  reveal = context.clock.tween(txtBonus)
               .wait(bonusStayTime)
               .to({.x = x + bonusDrift, .alpha = 0}, bonusFadeTime, engine::ease::outQuad);
}

}  // namespace zumbalo::menus
