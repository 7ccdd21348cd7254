#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/documents/UserRecord.h"

namespace zumbalo::backend {

/// What the backend remembers of each login token while it runs. Every player has the same few sample friends.
class Players {
public:
  /// The photos are found under `address`.
  explicit Players(std::string address) : origin(std::move(address)) {}

  /// Keeps the higher of each known and posted score. Answers with `login` and `app_friends`.
  nlohmann::json syncScores(const std::string& token, const nlohmann::json& posted);
  /// Keeps the `game_data`, if that is a map. Answers with `user` and `friends`.
  nlohmann::json syncUser(const std::string& token, const nlohmann::json& gameData);

private:
  struct Player {
    shell::Scores scores;
    std::optional<nlohmann::json> gameData;
  };

  /// The player's row and the friends', ranked by the sum of their scores.
  std::pair<nlohmann::json, nlohmann::json> rankingOf(const Player& player) const;

  std::string origin;
  std::map<std::string, Player> byToken;
};

}  // namespace zumbalo::backend
