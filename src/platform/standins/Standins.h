#pragma once

#include "engine/Engine.h"
#include "engine/ports/Plugins.h"
#include "platform/standins/AnalyticsFile.h"
#include "platform/standins/StandinAds.h"
#include "platform/standins/StandinInterstitials.h"
#include "platform/standins/StandinSocial.h"

namespace zumbalo::platform {

/// Local stand-ins for the ad, social and analytics libraries. Nothing of theirs leaves the machine.
class Standins {
public:
  explicit Standins(engine::Engine& engine)
      : ads(engine), interstitials(engine), social(engine), analytics(engine.ports.files) {}

  engine::Plugins plugins() { return {ads, interstitials, social, analytics}; }

private:
  StandinAds ads;
  StandinInterstitials interstitials;
  StandinSocial social;
  AnalyticsFile analytics;
};

}  // namespace zumbalo::platform
