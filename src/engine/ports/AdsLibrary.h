#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/events/Subscription.h"

namespace zumbalo::engine {

enum class AdProvider { AdMob, Inneractive, IAds, Vungle };

/// The video provider's interstitial is its video.
enum class AdKind { Banner, Interstitial, Fullscreen };

struct AdSettings {
  std::string unitId;
  Vec2 position;                ///< Of a banner's top left corner.
  std::optional<int> interval;  ///< Seconds until a banner is refreshed.
  bool testMode = false;
};

/// What a provider reports.
struct AdReport {
  enum class Kind {
    Other,
    Banner,   ///< A banner has come or, with no height, has gone by itself.
    AdStart,  ///< A video has started or, with an error, could not.
    AdEnd,    ///< A video was watched to its end.
  };

  Kind kind = Kind::Other;
  bool isError = false;
  std::string response;
  double height = 0;
};

/// The library that several ad networks share. Reports never come from inside a call.
class AdsLibrary {
public:
  virtual ~AdsLibrary() = default;

  virtual Subscription init(AdProvider provider, std::string_view id,
                            std::function<void(const AdReport&)> listener) = 0;

  /// Fetches an interstitial. Showing it uses it up.
  virtual void load(AdProvider provider, const AdSettings& settings) = 0;
  virtual bool isLoaded(AdProvider provider) const = 0;
  virtual void show(AdProvider provider, AdKind kind, const AdSettings& settings) = 0;
  /// Takes the provider's banner away.
  virtual void hide(AdProvider provider) = 0;

  /// Chooses the provider that `isAdAvailable` speaks of.
  virtual void setCurrentProvider(AdProvider provider) = 0;
  virtual bool isAdAvailable() const = 0;
};

}  // namespace zumbalo::engine
