#pragma once

#include "engine/ports/AdsLibrary.h"
#include "shell/AdEvents.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// What the adapters of the networks with banners share: it sets the provider up, hides its banner on `HideAds`,
/// and turns its reports into `AdLoaded` and `AdFail`.
class BannerAdapter {
public:
  virtual ~BannerAdapter() = default;

protected:
  /// `failType` is what this network's `AdFail` says has failed.
  BannerAdapter(shell::Context& services, engine::AdsLibrary& ads, engine::AdProvider network, std::string_view id,
                std::optional<shell::AdType> failType = {});

  shell::Context& context;
  engine::AdsLibrary& library;
  const engine::AdProvider provider;
  const bool testMode;  ///< Real ads are for production alone.

private:
  virtual void show(const shell::ShowAd& request) = 0;
  virtual void logReport(const engine::AdReport& report) const;

  engine::Listeners listeners;
};

}  // namespace zumbalo::online
