/*
 * Declares an interstitial port whose state is a cached flag, the open sheet and the reports still
 * to be delivered.
 */
#pragma once

#include <memory>

#include "engine/ports/InterstitialSdk.h"
#include "platform/standins/AdSheets.h"

namespace zumbalo::platform {

/// Stands in for the interstitial SDK.
class StandinInterstitials : public engine::InterstitialSdk {
public:
  explicit StandinInterstitials(engine::Engine& host) : engine(host) {}

  engine::Subscription start(const engine::InterstitialAccount& account,
                             std::function<void(const engine::InterstitialReport&)> delegate) override;
  void cacheInterstitial() override;
  bool hasCachedInterstitial() const override { return isCached; }
  void showInterstitial() override;
  // Drops only the flag: an open sheet stays, and scheduled reports still go out.
  void clearCache() override { isCached = false; }

private:
  // Sends the report from a clock task, so listeners do not run inside the call that caused it.
  void reportSoon(engine::InterstitialReport::Kind kind);

  engine::Engine& engine;
  engine::Signal<const engine::InterstitialReport&> reports;
  bool isCached = false;
  std::unique_ptr<InterstitialSheet> sheet;
  engine::Tasks pendingReports;
};

}  // namespace zumbalo::platform
