/*
 * Adapts a banner-only network to the base class, which subscribes to requests and calls show().
 */
#pragma once

#include "online/ads/BannerAdapter.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::online {

/// Serves banners only.
class IAds : public BannerAdapter {
public:
  // Errors from this network go out as AdFail of type Banner, the one that KwzBanner steps in for.
  IAds(shell::Context& services, engine::AdsLibrary& ads, const shell::AdNetwork& group)
      : BannerAdapter(services, ads, engine::AdProvider::IAds, group.id, shell::AdType::Banner) {}

private:
  void show(const shell::ShowAd& request) override {
    if (request.type.value_or(shell::AdType::Banner) != shell::AdType::Banner) return;
    library.show(provider, engine::AdKind::Banner, {.position = request.position});
  }
};

}  // namespace zumbalo::online
