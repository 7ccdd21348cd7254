#pragma once

#include "online/server/BackendClient.h"

namespace zumbalo::online {

/// The backend's two calls about a player: the user-data sync, on `SyncUserData`, and the app request, on
/// `SubmitRequest`.
class UserCalls {
public:
  UserCalls(shell::Context& services, const BackendClient& client);

private:
  void syncUserData(const nlohmann::json& data);
  void takeUserData(const nlohmann::json& result);
  void finishSync(std::optional<std::string> error);
  void submitRequest(const nlohmann::json& data);

  shell::Context& context;
  const BackendClient& backend;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
