/*
 * Shows interstitials from the SDK's cache when the shared counter allows it. A request reaches
 * show(), which tells the counter whether an ad is cached, and the counter calls the SDK if it is
 * to be shown. The SDK's reports come back through onReport(), which logs them or passes them on
 * as events, and renews the cache once the ad is done with.
 */
#include "online/ads/Chartboost.h"

#include "shell/AdEvents.h"
#include "shell/Context.h"

namespace zumbalo::online {
namespace {

constexpr auto sponsorTimeout = 10000ms;
constexpr auto cacheDelay = 300ms;
constexpr const char* bundle = "com.velmora.tessaloop";

}  // namespace

Chartboost::Chartboost(shell::Context& services, engine::InterstitialSdk& interstitials,
                       const shell::ChartboostConfig& group)
    : context(services),
      sdk(interstitials),
      interstitial(services, sponsorTimeout, [this] { sdk.showInterstitial(); }) {
  listeners += sdk.start({.appId = group.id, .appSignature = group.appSignature, .bundle = bundle},
                         [this](const engine::InterstitialReport& report) { onReport(report); });
  sdk.cacheInterstitial();
  listeners += context.app.on<shell::ShowAd>([this](const shell::ShowAd& request) {
    if (request.type.value_or(shell::AdType::Fullscreen) == shell::AdType::Fullscreen) show(request.force);
  });
}

void Chartboost::show(bool force) {
  const bool isReady = sdk.hasCachedInterstitial();
  if (!isReady) {
    context.log("NO showInterstitial CACHED, CACHING NOW...");
    // A forced request that finds nothing cached starts no caching; it only adds to the count.
    if (!force) sdk.cacheInterstitial();
  }
  // Called even with nothing cached, so that the request still counts towards the period.
  interstitial.request(isReady, force);
}

void Chartboost::onReport(const engine::InterstitialReport& report) {
  using Kind = engine::InterstitialReport::Kind;
  switch (report.kind) {
    case Kind::Cached: context.log("CHARTBOOST >> cached: {}", report.location); break;
    case Kind::FailedToLoad: context.log("CHARTBOOST >> failed to load: {}: {}", report.location, report.error); break;
    case Kind::Shown: context.app.send(shell::DidShowInterstitial{}); break;
    case Kind::Dismissed:
      renewCache();
      context.app.send(shell::DidDismissInterstitial{});
      break;
    case Kind::Closed:
      renewCache();
      context.app.send(shell::DidCloseInterstitial{});
      break;
    case Kind::Clicked:
      renewCache();
      context.app.send(shell::DidClickInterstitial{});
      break;
  }
}

// Caching starts again 300 ms after the clearing. An unforced request that finds the cache empty
// in between starts it from show() already.
void Chartboost::renewCache() {
  sdk.clearCache();
  caching = context.clock.after(cacheDelay, [this] { sdk.cacheInterstitial(); });
}

}  // namespace zumbalo::online
