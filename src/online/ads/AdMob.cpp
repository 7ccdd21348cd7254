/*
 * Answers ad requests with a banner or an interstitial, by the type asked for and the ad units
 * configured. A banner goes straight to the library, while an interstitial passes through the
 * shared counter, which calls back when one is to be shown. A first interstitial is loaded at
 * construction, and a request that finds none ready starts another load.
 */
#include "online/ads/AdMob.h"

#include <nlohmann/json.hpp>

#include "shell/Context.h"
#include "shell/Json.h"

namespace zumbalo::online {
namespace {

using shell::AdType;

constexpr auto sponsorTimeout = 7000ms;
constexpr int bannerRefreshSeconds = 30;

// Works on the parameter, because the base class needs the id before the member config is
// constructed. The banner's unit comes first, then the fullscreen one.
std::string appIdOf(const shell::AdMobConfig& group) {
  return group.bannerId.value_or(group.fullscreenId.value_or(""));
}

}  // namespace

AdMob::AdMob(shell::Context& services, engine::AdsLibrary& ads, const shell::AdMobConfig& group)
    : BannerAdapter(services, ads, engine::AdProvider::AdMob, appIdOf(group)),
      config(group),
      interstitial(services, sponsorTimeout, [this] {
        library.show(provider, engine::AdKind::Interstitial, interstitialSettings());
        context.log("ADMOB >> show: fullscreen");
      }) {
  if (config.fullscreenId) library.load(provider, interstitialSettings());
  context.log("ADMOB >> appId: {}, bannerId: {}, fullscreenId: {}, testMode: {}", appIdOf(config),
              config.bannerId.value_or("none"), config.fullscreenId.value_or("none"), testMode);
}

void AdMob::show(const shell::ShowAd& request) {
  // A request without a type counts as a banner here, but as fullscreen in Chartboost.
  const AdType type = request.type.value_or(AdType::Banner);
  if (type == AdType::Fullscreen && config.fullscreenId) requestInterstitial(request.force);
  if (type == AdType::Banner && config.bannerId) {
    library.show(provider, engine::AdKind::Banner,
                 {.unitId = *config.bannerId,
                  .position = request.position,
                  .interval = bannerRefreshSeconds,
                  .testMode = testMode});
    context.log("ADMOB >> show: banner");
  }
}

void AdMob::logReport(const engine::AdReport& report) const {
  shell::printTable_force(context.log, {{"isError", report.isError}, {"response", report.response}},
                          "<<< ADMOB LISTENER >>>");
}

void AdMob::requestInterstitial(bool force) {
  const bool isReady = library.isLoaded(provider);
  context.log("ADMOB >> loaded interstitial: {}, mod: {}, showCounter: {}", isReady, interstitial.nextSlot(),
              interstitial.nextCount());
  // This load serves a later request: isReady keeps its value, so the present one shows nothing,
  // even if forced.
  if (!isReady) library.load(provider, interstitialSettings());
  interstitial.request(isReady, force);
}

engine::AdSettings AdMob::interstitialSettings() const {
  return {.unitId = config.fullscreenId.value_or(""), .testMode = testMode};
}

}  // namespace zumbalo::online
