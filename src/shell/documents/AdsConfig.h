#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/Millis.h"
#include "shell/documents/CostType.h"

namespace zumbalo::shell {

/// A house image: an interstitial, or a banner of the more-games overlay.
struct ImageEntry {
  bool isActive = false;
  std::string imgURL;
  std::string filename;  ///< The last segment of `imgURL` unless given. From outside: check it before naming a file.
  bool staticRes = false;
  bool fullUrl = false;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<std::string> clickURL;
  double xOffset = 0;
  double yOffset = 0;
};

/// What a video or a share pays.
struct Reward {
  std::optional<int> value;
  CostType type = CostType::Hard;
};

/// A network that needs nothing but an id.
struct AdNetwork {
  bool isActive = false;
  std::string id;
};

struct AdMobConfig {
  bool isActive = false;
  std::optional<std::string> bannerId;
  std::optional<std::string> fullscreenId;
};

struct ChartboostConfig : AdNetwork {
  std::string appSignature;  ///< A credential: never log it.
};

struct VungleConfig : AdNetwork {
  Reward reward;
  int rewardTimeout = 0;  ///< `timeout` of `reward`: for how many seconds after the first video the reward is reduced.
  Reward timeoutReward;   ///< The reduced reward; `reward` where the document has none.
};

/// The group `ads` of the configuration. A network's other spellings are resolved already.
struct AdsConfig {
  AdNetwork iads;  ///< Switched on by the document's `banner`.
  AdMobConfig admob;
  ChartboostConfig chartboost;
  AdNetwork inneractive;
  VungleConfig vungle;
  int fullscreen = 1;                     ///< A counted interstitial shows at every Nth request; at least 1.
  std::optional<engine::Millis> timeout;  ///< For the sponsor screen; each adapter has its own default.
  bool fullscreenAppOpen = false;
  std::vector<ImageEntry> customInterstitial;
};

}  // namespace zumbalo::shell
