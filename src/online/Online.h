#pragma once

#include "engine/events/Subscription.h"
#include "engine/ports/Plugins.h"
#include "online/house/CustomBanner.h"
#include "online/social/Facebook.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// The online services that there is one of. Making it sends the configuration sync.
class Online {
public:
  Online(shell::Context& services, const engine::Plugins& libraries);

  /// Sets up the ad networks and analytics, once the configuration is settled.
  void start();

  /// For choosing the provider and asking whether it has an ad. Ads themselves are asked for with `shell::ShowAd`.
  engine::AdsLibrary& adsLibrary;
  Facebook facebook;
  CustomBanner customBanner;

private:
  shell::Context& context;
  engine::Subscription untilTheSyncExists;
};

}  // namespace zumbalo::online
