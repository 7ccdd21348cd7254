#pragma once

#include "engine/ports/AdsLibrary.h"
#include "engine/ports/Analytics.h"
#include "engine/ports/InterstitialSdk.h"
#include "engine/ports/SocialNetwork.h"

namespace zumbalo::engine {

/// The outside services that come as libraries. They draw in the window, so they are made after the engine.
struct Plugins {
  AdsLibrary& ads;
  InterstitialSdk& interstitials;
  SocialNetwork& social;
  Analytics& analytics;
};

}  // namespace zumbalo::engine
