/*
 * Creates an adapter for each active network, which then subscribes to ad requests by itself.
 * Where no video network is active, a listener answers video requests with a failure instead.
 */
#include "online/ads/Ads.h"

#include "shell/Context.h"

namespace zumbalo::online {

Ads::Ads(shell::Context& context, const engine::Plugins& plugins) {
  const shell::AdsConfig& config = context.config().ads;
  context.log.force("ADS >> initializing...");
  if (config.iads.isActive) iAds.emplace(context, plugins.ads, config.iads);
  if (config.admob.isActive) adMob.emplace(context, plugins.ads, config.admob);
  if (config.chartboost.isActive) chartboost.emplace(context, plugins.interstitials, config.chartboost);
  if (config.inneractive.isActive) inneractive.emplace(context, plugins.ads, config.inneractive);
  if (config.vungle.isActive) {
    vungle.emplace(context, plugins.ads, config.vungle);
    // The refusal below must not be subscribed as well, or it would answer false to videos that
    // the adapter is serving.
    return;
  }

  refusingVideos = context.app.on<shell::ShowAd>([&context](const shell::ShowAd& request) {
    // A request without a type passes as well, since an empty optional equals no value.
    if (request.type != shell::AdType::Video) return;
    context.engine.dialogs.setBusy(false);
    if (request.onComplete) request.onComplete(false);
  });
}

}  // namespace zumbalo::online
