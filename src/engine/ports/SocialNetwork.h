#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"

namespace zumbalo::engine {

struct LoginAnswer {
  enum class Outcome { LoggedIn, Cancelled, Error };

  Outcome outcome = Outcome::Error;
  std::string token;                   ///< A credential: never log it.
  std::optional<std::int64_t> expiry;  ///< Seconds since the epoch.
};

struct SocialDialog {
  std::string kind;
  std::string appId;
  std::string message;
};

/// The social network's plug-in.
class SocialNetwork {
public:
  virtual ~SocialNetwork() = default;

  virtual void publishInstall(std::string_view appId) = 0;
  /// Answers once, and never from inside the call.
  virtual Subscription login(std::string_view appId, const std::vector<std::string>& permissions,
                             std::function<void(const LoginAnswer&)> onAnswer) = 0;
  virtual void showDialog(const SocialDialog& dialog) = 0;
  virtual void logout() = 0;
};

}  // namespace zumbalo::engine
