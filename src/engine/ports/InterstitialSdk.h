#pragma once

#include <string>

#include "engine/events/Subscription.h"

namespace zumbalo::engine {

struct InterstitialReport {
  enum class Kind { Cached, FailedToLoad, Shown, Dismissed, Closed, Clicked };

  Kind kind = Kind::Cached;
  std::string location;
  std::string error;
};

struct InterstitialAccount {
  std::string appId;
  std::string appSignature;  ///< A credential: never log it.
  std::string bundle;
};

/// The SDK of the network that serves nothing but interstitials. Reports never come from inside a call.
class InterstitialSdk {
public:
  virtual ~InterstitialSdk() = default;

  /// From here on the SDK may request and display interstitials whenever it is told to.
  virtual Subscription start(const InterstitialAccount& account,
                             std::function<void(const InterstitialReport&)> delegate) = 0;

  virtual void cacheInterstitial() = 0;
  virtual bool hasCachedInterstitial() const = 0;
  virtual void showInterstitial() = 0;
  /// Drops the cached interstitial and its images.
  virtual void clearCache() = 0;
};

}  // namespace zumbalo::engine
