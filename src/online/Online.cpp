/*
 * Builds most services at once, but leaves ad networks and analytics until start().
 */
#include "online/Online.h"

namespace zumbalo::online {

Online::Online(shell::Context& services, const engine::Plugins& libraries)
    : adsLibrary(libraries.ads),
      facebook(services, libraries.social),
      customBanner(services),
      customInterstitial(services),
      rateMe(services),
      context(services),
      plugins(libraries) {}

void Online::start() {
  // Stands for flurry too, as both are filled together; emplacing again would rebuild them.
  if (ads) return;
  ads.emplace(context, plugins);
  flurry.emplace(context, plugins.analytics);
}

}  // namespace zumbalo::online
