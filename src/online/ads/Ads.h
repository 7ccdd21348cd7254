#pragma once

#include <optional>

#include "engine/ports/Plugins.h"
#include "online/ads/AdMob.h"
#include "online/ads/Chartboost.h"
#include "online/ads/IAds.h"
#include "online/ads/Inneractive.h"
#include "online/ads/Vungle.h"

namespace zumbalo::online {

/// One adapter for each ad network that the configuration has switched on. Each hears every `shell::ShowAd`.
/// With no video network a request for a video fails at once, so that nobody waits for it.
class Ads {
public:
  Ads(shell::Context& context, const engine::Plugins& plugins);

private:
  std::optional<IAds> iAds;
  std::optional<AdMob> adMob;
  std::optional<Chartboost> chartboost;
  std::optional<Inneractive> inneractive;
  std::optional<Vungle> vungle;
  engine::Subscription refusingVideos;
};

}  // namespace zumbalo::online
