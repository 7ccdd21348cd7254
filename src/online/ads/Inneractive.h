/*
 * Adapts a network that keeps no count of requests: each one goes straight to the library.
 */
#pragma once

#include "online/ads/BannerAdapter.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::online {

/// Serves a fullscreen ad at every such request, and a banner at any other.
class Inneractive : public BannerAdapter {
public:
  // With no failType, an AdFail from here carries no type, so KwzBanner, which waits for Banner,
  // ignores it.
  Inneractive(shell::Context& services, engine::AdsLibrary& ads, const shell::AdNetwork& group)
      : BannerAdapter(services, ads, engine::AdProvider::Inneractive, group.id) {}

private:
  static constexpr int bannerRefreshSeconds = 10;

  // A missing type counts as fullscreen.
  void show(const shell::ShowAd& request) override {
    if (request.type.value_or(shell::AdType::Fullscreen) == shell::AdType::Fullscreen) {
      library.show(provider, engine::AdKind::Fullscreen, {});
    } else {
      library.show(provider, engine::AdKind::Banner,
                   {.position = request.position, .interval = bannerRefreshSeconds, .testMode = testMode});
    }
  }
};

}  // namespace zumbalo::online
