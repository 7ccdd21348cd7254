#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shell/documents/Amount.h"
#include "shell/documents/GameMode.h"

namespace zumbalo::shell {

class Logger;

/// One person of the ranking. Whatever the backend left out, or sent in a form that is of no use, is absent.
struct SocialRow {
  std::optional<std::string> firstName;
  std::optional<std::string> lastName;
  std::optional<int> rank;         ///< From 1.
  std::optional<std::string> uid;  ///< From outside: check it before naming a file.
  std::optional<std::string> picSquare;
  EnumMap<ScoreKind, std::optional<Amount>> scores;
};

/// The backend's answer to the scores sync: the player's own row, and those of the friends who play.
struct SocialDocument {
  std::optional<SocialRow> login;
  std::optional<std::vector<SocialRow>> appFriends;
};

/// Reads the `result` of the scores sync (`login`, `app_friends`) or of the user-data sync (`user`, `friends`).
SocialDocument readSocialDocument(const nlohmann::json& result, const Logger& log);

}  // namespace zumbalo::shell
