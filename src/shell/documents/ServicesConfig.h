#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ports/Sharing.h"
#include "shell/Launch.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::shell {

/// Credentials: never log them.
struct BackendKeys {
  std::string appId;
  std::string apiKey;
};

struct ParseConfig {
  const BackendKeys& keysFor(Env env) const { return env == Env::Production ? production : stage; }

  BackendKeys production;
  BackendKeys stage;
};

struct FlurryConfig {
  bool isActive = false;
  std::string apiKey;  ///< A credential: never log it.
};

/// An offer to share the game, ready for the popup. The `body` of a mail or an SMS is its `message`.
struct Share : engine::ShareOptions {
  Reward reward;
};

struct FacebookConfig {
  std::optional<std::string> appId;
  std::vector<std::string> permissions;
  Share share;
};

struct TwitterConfig {
  std::string id;
  Share share;
};

/// E-mail, or SMS.
struct ComposerConfig {
  Share share;
};

}  // namespace zumbalo::shell
