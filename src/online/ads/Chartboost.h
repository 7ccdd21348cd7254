#pragma once

#include "engine/ports/InterstitialSdk.h"
#include "engine/time/Task.h"
#include "online/ads/CountedInterstitial.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::online {

/// Serves counted interstitials through the interstitial SDK, and caches the next one when the last has gone.
class Chartboost {
public:
  Chartboost(shell::Context& services, engine::InterstitialSdk& interstitials, const shell::ChartboostConfig& group);

private:
  void show(bool force);
  void onReport(const engine::InterstitialReport& report);
  void renewCache();

  shell::Context& context;
  engine::InterstitialSdk& sdk;
  CountedInterstitial interstitial;
  engine::Task caching;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
