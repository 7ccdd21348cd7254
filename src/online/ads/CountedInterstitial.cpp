/*
 * Counts the requests since the last interstitial and decides which of them shows one.
 */
#include "online/ads/CountedInterstitial.h"

#include "shell/AdEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {

void CountedInterstitial::request(bool isReady, bool force) {
  const bool isShown = isReady && (force || nextSlot() == 0);
  // With a period of 3, the third request shows. If no ad is ready then, the count runs on to 6.
  showCounter = isShown ? 0 : nextCount();
  if (!isShown) return;

  show();
  if (!force) context.app.send(shell::ShowLoadSponsor{context.config().ads.timeout.value_or(sponsorTimeout)});
}

int CountedInterstitial::nextSlot() const { return nextCount() % context.config().ads.fullscreen; }

}  // namespace zumbalo::online
