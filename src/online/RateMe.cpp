/*
 * Works out from the games played when a rating is due, and records it when the player picks a
 * button with a link.
 */
#include "online/RateMe.h"

#include "shell/Context.h"

namespace zumbalo::online {

bool RateMe::checkShouldRate() const {
  const std::int64_t gameplays = context.data.user.gameplays;
  // With a period of 5, games 5 and 10 qualify; 0 % 5 is 0 too, hence the first check.
  return gameplays > 0 && gameplays % context.config().ui.rategame.mult == 0;
}

bool RateMe::hasRatedGame() const { return context.data.user.gameRated; }

void RateMe::showAlert(const shell::AlertRecord& prompt) {
  alert.show(prompt, [this](const shell::AlertCallback& chosen) {
    if (!chosen.url) return;
    markGameRated();
    context.openUrl(*chosen.url);
  });
}

void RateMe::markGameRated() {
  if (!std::exchange(context.data.user.gameRated, true)) context.data.save();
}

}  // namespace zumbalo::online
