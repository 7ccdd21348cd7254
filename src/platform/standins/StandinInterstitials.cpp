/*
 * Plays an interstitial network locally: caching only sets a flag, showing opens a sheet, and
 * caching, showing and closing are each reported to listeners a millisecond later through the
 * engine's clock.
 */
#include "platform/standins/StandinInterstitials.h"

namespace zumbalo::platform {

using Kind = engine::InterstitialReport::Kind;

engine::Subscription StandinInterstitials::start(const engine::InterstitialAccount& /*account*/,
                                                 std::function<void(const engine::InterstitialReport&)> delegate) {
  return reports.listen(std::move(delegate));
}

void StandinInterstitials::cacheInterstitial() {
  isCached = true;
  reportSoon(Kind::Cached);
}

void StandinInterstitials::showInterstitial() {
  // Asking without a cached ad, or while a sheet is open, does nothing and reports nothing.
  if (!isCached || sheet) return;
  isCached = false;
  sheet = std::make_unique<InterstitialSheet>(engine, "Chartboost", [this] {
    sheet.reset();
    reportSoon(Kind::Closed);
  });
  reportSoon(Kind::Shown);
}

void StandinInterstitials::reportSoon(Kind kind) {
  pendingReports += engine.clock.after(1ms, [this, kind] { reports.emit({.kind = kind, .location = "Default"}); });
}

}  // namespace zumbalo::platform
