#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/events/Dispatcher.h"

// What is asked of the backend and how it answered, on `app`. The forced update is among the shell's events.
namespace zumbalo::online {

/// Asks for a scores sync.
struct SyncScores {
  static constexpr engine::EventId id{"onServerEvent", "syncScores"};
};

/// The social document is fresh.
struct SyncComplete {
  static constexpr engine::EventId id{"onServerEvent", "syncComplete"};
};

/// A scores sync was asked for with no token to send.
struct LoginRequired {
  static constexpr engine::EventId id{"onServerEvent", "loginRequired"};
};

/// A scores sync has failed.
struct ServerError {
  static constexpr engine::EventId id{"onServerEvent", "error"};
  std::string error;
};

/// The player is logged in, and the scores sync is about to leave.
struct LoggedIn {
  static constexpr engine::EventId id{"onServerEvent", "loggedIn"};
  std::optional<std::string> error;
};

/// Asks for a user-data sync.
struct SyncUserData {
  static constexpr engine::EventId id{"onServerEvent", "syncUserData"};
  const nlohmann::json& data;
};

struct RequestBegan {
  static constexpr engine::EventId id{"onServerEvent", "requestBegan"};
};

struct RequestComplete {
  static constexpr engine::EventId id{"onServerEvent", "requestComplete"};
  std::string target;
  std::optional<std::string> error;
};

struct AppRequestComplete {
  static constexpr engine::EventId id{"onServerEvent", "apprequestComplete"};
  const nlohmann::json& data;
  std::optional<std::string> error;
};

}  // namespace zumbalo::online
