#pragma once

#include "online/server/BackendClient.h"
#include "shell/documents/UserRecord.h"

namespace zumbalo::online {

/// Sends the player's best scores and takes the backend's, with the friends', in return:
/// after a login, and on `SyncScores`.
class ScoresSync {
public:
  ScoresSync(shell::Context& services, const BackendClient& client);

private:
  void syncScores();
  void onAnswer(const BackendAnswer& answer, const shell::Scores& sent);
  void fail(std::string error);

  shell::Context& context;
  const BackendClient& backend;
  engine::Listeners requests;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
