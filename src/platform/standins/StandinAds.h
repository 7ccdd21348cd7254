#pragma once

#include <map>
#include <memory>

#include "engine/ports/AdsLibrary.h"
#include "platform/standins/AdSheets.h"

namespace zumbalo::platform {

/// Stands in for the ads library. Every provider that was set up has an ad whenever it is asked.
class StandinAds : public engine::AdsLibrary {
public:
  explicit StandinAds(engine::Engine& host) : engine(host) {}

  engine::Subscription init(engine::AdProvider provider, std::string_view id,
                            std::function<void(const engine::AdReport&)> listener) override;
  void load(engine::AdProvider provider, const engine::AdSettings& settings) override;
  bool isLoaded(engine::AdProvider provider) const override;
  void show(engine::AdProvider provider, engine::AdKind kind, const engine::AdSettings& settings) override;
  void hide(engine::AdProvider provider) override;
  void setCurrentProvider(engine::AdProvider provider) override { current = provider; }
  bool isAdAvailable() const override;

private:
  struct Network {
    engine::Signal<const engine::AdReport&> reports;
    bool isLoaded = false;
    std::unique_ptr<Sheet> sheet;
  };

  void showBanner(engine::AdProvider provider, const engine::AdSettings& settings);
  void closeBanner();
  void showSheet(engine::AdProvider provider);
  engine::Task reportSoon(engine::AdProvider provider, engine::AdReport report);

  engine::Engine& engine;
  std::map<engine::AdProvider, Network> networks;
  std::optional<engine::AdProvider> current;
  engine::Tasks pendingReports;

  /// There is room for one banner: the latest. It stays until it is hidden or the player closes it.
  std::unique_ptr<BannerStrip> banner;
  engine::AdProvider bannerOwner{};
  engine::Task bannerReport;
};

}  // namespace zumbalo::platform
