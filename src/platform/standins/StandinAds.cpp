#include "platform/standins/StandinAds.h"

#include <array>

namespace zumbalo::platform {
namespace {

using engine::AdProvider;
using engine::AdReport;

std::string_view nameOf(AdProvider provider) {
  constexpr std::array<std::string_view, 4> names{"AdMob", "Inneractive", "iAds", "Vungle"};
  // The names must stand in the order of the enum's values. A value beyond them throws
  // std::out_of_range.
  return names.at(static_cast<std::size_t>(provider));
}

}  // namespace

engine::Subscription StandinAds::init(AdProvider provider, std::string_view /*id*/,
                                      std::function<void(const AdReport&)> listener) {
  // The first call for a provider creates its entry; a later one listens to the same signal.
  return networks[provider].reports.listen(std::move(listener));
}

void StandinAds::load(AdProvider provider, const engine::AdSettings& /*settings*/) {
  if (!networks.contains(provider)) return;
  networks.at(provider).isLoaded = true;
  pendingReports += reportSoon(provider, {.response = "loaded"});
}

bool StandinAds::isLoaded(AdProvider provider) const {
  return networks.contains(provider) && networks.at(provider).isLoaded;
}

void StandinAds::show(AdProvider provider, engine::AdKind kind, const engine::AdSettings& settings) {
  if (!networks.contains(provider)) return;
  if (kind == engine::AdKind::Banner) {
    showBanner(provider, settings);
  } else {
    showSheet(provider);
  }
}

void StandinAds::hide(AdProvider provider) {
  // A provider can't take down a banner that another has put up since.
  if (provider != bannerOwner) return;
  banner.reset();
  bannerReport.cancel();
}

bool StandinAds::isAdAvailable() const {
  // Only a sheet on show makes the current provider unavailable; whether an ad was loaded plays no
  // part.
  return current && networks.contains(*current) && !networks.at(*current).sheet;
}

void StandinAds::showBanner(AdProvider provider, const engine::AdSettings& settings) {
  banner = std::make_unique<BannerStrip>(engine, nameOf(provider), settings.position, [this] { closeBanner(); });
  bannerOwner = provider;
  // Kept apart from the other pending reports so that `hide` can cancel it: a banner hidden at
  // once is never reported as shown.
  bannerReport =
      reportSoon(provider, {.kind = AdReport::Kind::Banner, .response = "shown", .height = BannerStrip::size.height});
}

void StandinAds::closeBanner() {
  // Hiding leaves `bannerOwner` as it was, so the next line can still find the network. The strip
  // is gone by the time listeners hear of it and may show another.
  hide(bannerOwner);
  networks.at(bannerOwner).reports.emit({.kind = AdReport::Kind::Banner, .response = "closed"});
}

void StandinAds::showSheet(AdProvider provider) {
  // A map keeps its entries in place, so the reference that `finish` holds stays good when more
  // providers are set up.
  Network& network = networks.at(provider);
  if (network.sheet) return;
  // Showing uses up the ad: `isLoaded` is false until the next load.
  network.isLoaded = false;

  const bool isVideo = provider == AdProvider::Vungle;
  const auto finish = [&network, isVideo] {
    network.sheet.reset();
    network.reports.emit({.kind = isVideo ? AdReport::Kind::AdEnd : AdReport::Kind::Other, .response = "closed"});
  };
  if (isVideo) {
    network.sheet = std::make_unique<VideoSheet>(engine, finish);
    pendingReports += reportSoon(provider, {.kind = AdReport::Kind::AdStart, .response = "started"});
  } else {
    network.sheet = std::make_unique<InterstitialSheet>(engine, nameOf(provider), finish);
  }
}

engine::Task StandinAds::reportSoon(AdProvider provider, AdReport report) {
  // The delay lets `load` or `show` return before a listener runs, so a caller isn't called back
  // in the middle of its own call.
  return engine.clock.after(
      1ms, [this, provider, report = std::move(report)] { networks.at(provider).reports.emit(report); });
}

}  // namespace zumbalo::platform
