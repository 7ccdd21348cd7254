#pragma once

#include <functional>
#include <optional>

#include "engine/Geometry.h"
#include "engine/events/Dispatcher.h"
#include "engine/time/Millis.h"

// How the game and the ad networks talk, on `app`. Neither calls the other.
namespace zumbalo::shell {

enum class AdType { Banner, Fullscreen, Video };

/// Asks every network that is set up for an ad.
struct ShowAd {
  static constexpr engine::EventId id{"onAppEvent", "showAd"};
  std::optional<AdType> type;  ///< Unset: each network's own default.
  bool force = false;          ///< Show a fullscreen ad now, however recent the last one was.
  engine::Vec2 position;       ///< Of a banner.
  std::function<void(bool success)> onComplete;
};

/// Takes the banners away.
struct HideAds {
  static constexpr engine::EventId id{"onAppEvent", "hideAds"};
};

struct AdLoaded {
  static constexpr engine::EventId id{"onAppEvent", "adLoaded"};
  std::optional<AdType> type;
  double height = 0;
};

struct AdFail {
  static constexpr engine::EventId id{"onAppEvent", "adFail"};
  std::optional<AdType> type;
};

struct VideoAdComplete {
  static constexpr engine::EventId id{"onAppEvent", "videoAdComplete"};
};

/// A counted interstitial is on its way.
struct ShowLoadSponsor {
  static constexpr engine::EventId id{"onAppEvent", "showLoadSponsor"};
  engine::Millis timeout = 5000ms;
};

struct DidShowInterstitial {
  static constexpr engine::EventId id{"onAppEvent", "didShowInterstitial"};
};

struct DidDismissInterstitial {
  static constexpr engine::EventId id{"onAppEvent", "didDismissInterstitial"};
};

struct DidCloseInterstitial {
  static constexpr engine::EventId id{"onAppEvent", "didCloseInterstitial"};
};

struct DidClickInterstitial {
  static constexpr engine::EventId id{"onAppEvent", "didClickInterstitial"};
};

}  // namespace zumbalo::shell
