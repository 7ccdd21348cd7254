/*
 * Joins one ad provider to the app's events: requests go to the subclass through show(), and the
 * provider's reports come back as events. Each report is first logged through a hook that a
 * subclass can replace.
 */
#include "online/ads/BannerAdapter.h"

#include "shell/Context.h"

namespace zumbalo::online {

BannerAdapter::BannerAdapter(shell::Context& services, engine::AdsLibrary& ads, engine::AdProvider network,
                             std::string_view id, std::optional<shell::AdType> failType)
    : context(services), library(ads), provider(network), testMode(services.globals.env != shell::Env::Production) {
  listeners += library.init(provider, id, [this, failType](const engine::AdReport& report) {
    logReport(report);
    // An error outranks the kind, so a failed banner gives AdFail and not AdLoaded. Successful
    // reports of other kinds send nothing.
    if (report.isError) {
      context.app.send(shell::AdFail{failType});
    } else if (report.kind == engine::AdReport::Kind::Banner) {
      context.app.send(shell::AdLoaded{.type = shell::AdType::Banner, .height = report.height});
    }
  });
  listeners += context.app.on<shell::ShowAd>([this](auto& request) { show(request); });
  listeners += context.app.on<shell::HideAds>([this] { library.hide(provider); });
}

void BannerAdapter::logReport(const engine::AdReport& report) const {
  context.log("ADS >> response: {}, error: {}", report.response, report.isError);
}

}  // namespace zumbalo::online
