/*
 * Keeps scores and game data for each login token in memory and ranks the player among four fixed
 * friends. Both sync calls first merge what was posted into the token's entry, which is created on
 * first use, and then build their answer from rankingOf. The ranking is worked out anew on each
 * call and never stored. Nothing here locks, so callers have to take turns.
 */
#include "backend/Players.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "backend/Shipped.h"
#include "shell/Json.h"

namespace zumbalo::backend {
namespace {

using nlohmann::json;
using shell::GameMode;

struct Person {
  int uid;
  std::string_view firstName;
  std::string_view lastName;
  std::string_view photo;
  shell::EnumMap<GameMode, std::int64_t> best;
};

constexpr Person you{1000, "Tiko", "Fazzle", "tiko", {}};
constexpr auto friends = std::to_array<Person>({{1001, "Pia", "Plume", "parrot", {{5200, 3900, 2750}}},
                                                {1002, "Leo", "Stripes", "tiger", {{2400, 1850, 1300}}},
                                                {1003, "Fern", "Hopper", "frog", {{950, 720, 410}}},
                                                {1004, "Moss", "Dozy", "sloth", {{180, 120, 60}}}});

json rowOf(const Person& person, const std::string& origin) {
  // The picture's name has to match a file that readImages finds, or its address leads to a 404.
  json row{{"uid", std::to_string(person.uid)},
           {"first_name", person.firstName},
           {"last_name", person.lastName},
           {"pic_square", fmt::format("{}{}photo-{}@2x.png", origin, imagesPath, person.photo)}};
  std::int64_t sum = 0;
  for (const GameMode mode : shell::allOf<GameMode>) {
    row[fmt::format("score_{}", nameOf(mode))] = person.best[mode];
    sum += person.best[mode];
  }
  row["score_all"] = sum;
  return row;
}

}  // namespace

json Players::syncScores(const std::string& token, const json& posted) {
  Player& player = byToken[token];
  for (const GameMode mode : shell::allOf<GameMode>) {
    const std::string name{nameOf(mode)};
    // A mode that is absent or holds no number counts as 0, which leaves the known score as it
    // was.
    const double score = posted.contains(name) ? shell::numberIn(posted[name]).value_or(0) : 0;
    // Clamped before the cast, because converting a double beyond the integer's range is
    // undefined. A posted 950.7 becomes 950, and -5 becomes 0.
    const auto whole = static_cast<std::int64_t>(std::clamp<double>(score, 0, shell::Amount::max));
    player.scores[mode] = std::max<std::int64_t>(player.scores[mode], whole);
  }
  const auto [own, others] = rankingOf(player);
  return {{"login", own}, {"app_friends", others}};
}

json Players::syncUser(const std::string& token, const json& gameData) {
  Player& player = byToken[token];
  // Anything but a map leaves the data kept earlier in place, so a call without game data simply
  // reads it back.
  if (gameData.is_object()) player.gameData = gameData;
  auto [own, others] = rankingOf(player);
  if (player.gameData) own["game_data"] = *player.gameData;
  return {{"user", own}, {"friends", others}};
}

std::pair<json, json> Players::rankingOf(const Player& player) const {
  Person self = you;
  for (const GameMode mode : shell::allOf<GameMode>) self.best[mode] = player.scores[mode];

  std::vector<json> rows{rowOf(self, origin)};
  for (const Person& each : friends) rows.push_back(rowOf(each, origin));
  // Highest sum first. The player was added first and the sort is stable, so a tie goes to the
  // player: a sum of 2080 equals the third friend's and takes rank 3, moving that friend to 4.
  std::ranges::stable_sort(rows, [](const json& a, const json& b) { return a["score_all"] > b["score_all"]; });

  std::pair<json, json> ranking;
  int rank = 0;
  for (json& row : rows) {
    row["rank"] = ++rank;
    // The player is told apart by uid, so no friend may share it.
    if (row["uid"] == std::to_string(you.uid)) {
      ranking.first = row;
    } else {
      // The second value starts as null and turns into an array with the first push.
      ranking.second.push_back(row);
    }
  }
  return ranking;
}

}  // namespace zumbalo::backend
