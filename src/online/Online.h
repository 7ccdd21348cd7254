#pragma once

#include <optional>

#include "engine/ports/Plugins.h"
#include "online/Flurry.h"
#include "online/RateMe.h"
#include "online/ads/Ads.h"
#include "online/house/CustomBanner.h"
#include "online/house/CustomInterstitial.h"
#include "online/server/ScoresSync.h"
#include "online/server/Server.h"
#include "online/server/UserCalls.h"
#include "online/social/Facebook.h"

namespace zumbalo::online {

/// The online services that there is one of. Making it sends the configuration sync.
class Online {
public:
  Online(shell::Context& services, const engine::Plugins& libraries);

  /// Sets up the ad networks and analytics from the configuration in use. Only the first call does anything.
  void start();

  /// For choosing the provider and asking whether it has an ad. Ads themselves are asked for with `shell::ShowAd`.
  engine::AdsLibrary& adsLibrary;
  Facebook facebook;
  CustomBanner customBanner;
  CustomInterstitial customInterstitial;
  RateMe rateMe;

private:
  shell::Context& context;
  engine::Plugins plugins;
  BackendClient backend{context};
  Server server{context, backend, customInterstitial};
  ScoresSync scoresSync{context, backend};
  UserCalls userCalls{context, backend};
  std::optional<Ads> ads;
  std::optional<Flurry> flurry;
};

}  // namespace zumbalo::online
