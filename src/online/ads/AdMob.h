#pragma once

#include "online/ads/BannerAdapter.h"
#include "online/ads/CountedInterstitial.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::online {

/// Serves banners and counted interstitials, each only if it has an ad unit for them.
class AdMob : public BannerAdapter {
public:
  AdMob(shell::Context& services, engine::AdsLibrary& ads, const shell::AdMobConfig& group);

private:
  void show(const shell::ShowAd& request) override;
  void logReport(const engine::AdReport& report) const override;
  void requestInterstitial(bool force);
  engine::AdSettings interstitialSettings() const;

  shell::AdMobConfig config;
  CountedInterstitial interstitial;
};

}  // namespace zumbalo::online
