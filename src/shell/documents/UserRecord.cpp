/*
 * Converts the player's record between JSON and `UserRecord`, and trims it to a size limit.
 * Reading goes through `mergeInto`: `takeKeys` fills the typed members, and the whole document,
 * less its tokens, is kept in `source`. `toJson` starts from that `source` and writes the typed
 * members over it, so unknown keys survive a round trip. `toJsonWithin` builds on `toJson` and
 * removes from both the document and the record what does not fit.
 */
#include "shell/documents/UserRecord.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include <nlohmann/json.hpp>

#include "shell/Json.h"
#include "shell/Logger.h"
#include "shell/documents/Field.h"

namespace zumbalo::shell {
namespace {

using nlohmann::json;

constexpr form::LongWhole amount{0, Amount::max};
constexpr form::LongWhole epochSeconds{0, 253'402'300'799};  // Up to the end of the year 9999.
constexpr form::Number anyNumber{-1e15, 1e15};
constexpr int fruitKinds = countOf<FruitKind>;
constexpr const char* tokenKey = "access_token";

/// The two logins are the same record under different names.
struct LoginKeys {
  // Key of the login's own map; the two keys below are looked up inside it.
  const char* record;
  const char* exp;
  const char* expirationDate;
};
constexpr LoginKeys authKeys{"auth", "exp", "expiration_date"};
constexpr LoginKeys facebookKeys{"facebook", "fblogin_exp", "fblogin_expiration_date"};

/// Stored as 0 or 1.
bool onOff(const Field& field) {
  // Accepts a boolean as well as the number, though `toJson` writes only 0 or 1.
  return field.value().is_boolean() ? form::boolean(field) : form::Whole{0, 1}(field) == 1;
}

int upgradeLevel(const Field& field) {
  // A level above `maxLevel` counts as `maxLevel`: 12000 gives 9999. It is read as a double first,
  // so that a number too large for an int gets as far as the comparison; the second reading then
  // insists on a whole number.
  const double level = form::Number{1, std::numeric_limits<double>::max()}(field);
  return level > UserRecord::maxLevel ? UserRecord::maxLevel : form::Whole{1, UserRecord::maxLevel}(field);
}

UpgradeLevels upgradeLevels(const Field& field) {
  UpgradeLevels upgrades;
  for (const auto& [name, member] : field.members(maxDocumentBytes)) {
    std::optional<int> level;
    // Each level lands in an optional of its own, so a refused one is skipped and the others are
    // kept.
    member.take(level, upgradeLevel);
    if (level) upgrades.set(name, *level);
  }
  return upgrades;
}

template <typename Map, Named Key>
Map amountsByName(const Field& field) {
  // Starts from a fresh map, so merging `scores` or `fruits` replaces all of the old amounts, not
  // just those that are named.
  Map amounts;
  for (Key key : allOf<Key>) field.asMap()[nameOf(key)].take(amounts[key], amount);
  return amounts;
}

void takeLogin(const Field& root, const LoginKeys& keys, Login& target) {
  root[keys.record].take(target, [&](const Field& field) {
    // Also built afresh: an incoming login without a token leaves the token empty, even if the
    // record had one before.
    Login login;
    field.asMap()[tokenKey].take(login.accessToken, form::text);
    field[keys.exp].take(login.exp, epochSeconds);
    field[keys.expirationDate].take(login.expirationDate, form::text);
    return login;
  });
}

// Serves both a new record and a merge: a key that is absent leaves its member as it was. Each key
// read here needs its counterpart in `toJson`, or a change to the member is not saved.
void takeKeys(const Field& root, UserRecord& user) {
  root["sessions"].take(user.sessions, amount);
  root["gameplays"].take(user.gameplays, amount);
  root["level"].take(user.level, form::Whole{1, UserRecord::maxLevel});
  root["exp"].take(user.exp, amount);
  root["softCurrency"].take(user.softCurrency, amount);
  root["hardCurrency"].take(user.hardCurrency, amount);
  root["upgrades"].take(user.upgrades, upgradeLevels);
  root["scores"].take(user.scores, amountsByName<Scores, ScoreKind>);
  root["fruitsReveal"].take(user.fruitsReveal, form::Whole{1, fruitKinds});
  root["fruits"].take(user.fruits, amountsByName<EnumMap<FruitKind, Amount>, FruitKind>);
  root["dailybonus"].take(user.dailybonus, form::Number{0, anyNumber.most});
  root["dailybonustimeout"].take(user.dailybonustimeout, epochSeconds);
  root["dailybonusday"].take(user.dailybonusday, form::Whole{1, 31});
  root["isBonusComplete"].take(user.isBonusComplete, form::boolean);
  root["sfx"].take(user.sfx, onOff);
  root["music"].take(user.music, onOff);
  root["gameRated"].take(user.gameRated, form::boolean);
  root["vungleTimeout"].take(user.vungleTimeout, epochSeconds);
  takeLogin(root, authKeys, user.auth);
  takeLogin(root, facebookKeys, user.facebook);
  root["specialsLevel"].take(user.specialsLevel, form::Whole{0, UserRecord::maxLevel});
  root["trackUnlockSpecials"].take(user.trackUnlockSpecials, anyNumber);
}

template <typename T>
void putOrErase(json& map, std::string_view key, const std::optional<T>& value) {
  // An empty value has to erase the key, because `document` began as a copy of `source` and would
  // otherwise bring the old value back.
  if (!value) {
    map.erase(key);
  } else if constexpr (std::is_floating_point_v<T>) {
    map[key] = plainNumber(*value);
  } else {
    map[key] = *value;
  }
}

/// The map under a key, with whatever it held that the game does not know.
json& mapAt(json& document, const char* key) {
  // `[]` inserts a null for a missing key, which the next line turns into an object, as it does
  // with any other value that is not a map.
  json& map = document[key];
  if (!map.is_object()) map = json::object();
  return map;
}

void putLogin(json& document, const LoginKeys& keys, const Login& login) {
  // The token counts towards being logged in but is not written. A login with a token alone is
  // therefore saved as a map without it.
  if (login.accessToken.empty() && !login.exp && !login.expirationDate) {
    document.erase(keys.record);
    return;
  }
  json& map = mapAt(document, keys.record);
  putOrErase(map, keys.exp, login.exp);
  putOrErase(map, keys.expirationDate, login.expirationDate);
}

/// A member of a record that may be left out to make it fit, and what that saves.
struct Spare {
  int rank;  ///< The lower, the sooner it goes.
  std::size_t bytes;
  std::string map;  ///< Empty for a key of the record itself.
  std::string key;

  std::string path() const { return map.empty() ? key : fmt::format("{}.{}", map, key); }
};
constexpr int unreadRank = 0;
constexpr int unusedUpgradeRank = 1;

/// The keys of `document` that the game does not read, and the upgrades that it has no use for, in the order to leave
/// them out. What the game reads is what the record writes when it holds nothing else.
std::vector<Spare> sparesOf(const json& document, const json& read, const SizeOf& sizeOf) {
  std::vector<Spare> spares;
  const auto add = [&](int rank, const std::string& map, const std::string& key, const json& value) {
    // Beside another member, so that what it costs includes any separator.
    const std::string other = key.empty() ? "_" : "";
    // The cost is the difference between two measurements. If `sizeOf` counts compact JSON, key
    // `ab` with value 5 costs 14 - 7 = 7 bytes: six for the member and one for the comma. `other`
    // must differ from `key`, or the two would be one member.
    const std::size_t bytes = sizeOf(json{{key, value}, {other, 0}}) - sizeOf(json{{other, 0}});
    spares.push_back({rank, bytes, map, key});
  };
  for (const auto& [key, value] : document.items()) {
    if (!read.contains(key)) {
      add(unreadRank, {}, key, value);
    } else if (key == "upgrades") {
      for (const auto& [name, level] : value.items()) {
        // An upgrade is spare when its name matches no `Upgrade`, the same test by which
        // `UpgradeLevels::set` fills `known`.
        if (!fromName<Upgrade>(name)) add(unusedUpgradeRank, key, name, level);
      }
    } else if (value.is_object()) {
      for (const auto& [name, member] : value.items()) {
        if (!read[key].contains(name)) add(unreadRank, key, name, member);
      }
    }
  }
  // `bytes` is swapped between the two sides, which sorts it downwards while `rank` goes upwards:
  // rank 0 with 300 bytes, rank 0 with 20, then rank 1 with 500.
  std::ranges::sort(
      spares, [](const Spare& a, const Spare& b) { return std::tie(a.rank, b.bytes) < std::tie(b.rank, a.bytes); });
  return spares;
}

void logLeftOut(const Logger& log, std::size_t most, const std::vector<std::string>& paths) {
  constexpr std::size_t namedPaths = 8;
  constexpr std::size_t longestName = 40;  // A key may be anything, and as long as the file.
  std::string named;
  // With 11 paths, the first 8 are named, each cut to 40 characters, followed by "and 3 more".
  for (std::size_t i = 0; i < paths.size() && i < namedPaths; ++i) {
    named += fmt::format("{}{:.{}}", i == 0 ? "" : ", ", paths[i], longestName);
  }
  if (paths.size() > namedPaths) named += fmt::format(" and {} more", paths.size() - namedPaths);
  log.force("USER >> left out, to keep the file within {} bytes: {}", most, named);
}

}  // namespace

// Has to be called after a mode's score changes, since `operator[]` hands out a plain reference
// and updates no sum.
void Scores::sumAll() {
  Amount sum;
  for (GameMode mode : allOf<GameMode>) sum += (*this)[mode];
  (*this)[ScoreKind::All] = sum;
}

int UpgradeLevels::levelOf(const UpgradeRecord& upgrade) const {
  int level = 1;
  if (upgrade.kind) {
    level = known[*upgrade.kind];
  } else if (const auto found = levels.find(upgrade.name); found != levels.end()) {
    level = found->second;
  }
  // With 12 stored and a top level of 10 the answer is 10, while the stored 12 stays. `topLevel()`
  // must be at least 1, as `std::clamp` needs its bounds in order.
  return std::clamp(level, 1, upgrade.topLevel());
}

// `levels` and `known` must change together: `levelOf` may read `known`, while saving reads
// `levels`.
void UpgradeLevels::set(const std::string& name, int level) {
  levels[name] = level;
  if (const auto kind = fromName<Upgrade>(name)) known[*kind] = level;
}

void UpgradeLevels::forget(const std::string& name) {
  levels.erase(name);
  if (const auto kind = fromName<Upgrade>(name)) known[*kind] = 1;
}

UserRecord readUserRecord(const json& document, const Logger& log) {
  UserRecord user;
  mergeInto(user, document, log);
  return user;
}

void mergeInto(UserRecord& user, const json& fields, const Logger& log) {
  if (!fields.is_object()) return;
  takeKeys({fields, log, "USER", Field::OutOfRange::Ignore}, user);

  // Works on a copy, because other copies of the record may share the old `source`. `update` is
  // shallow: an incoming `scores` replaces the whole stored map.
  json source = user.source ? *user.source : json::object();
  source.update(fields);
  for (const LoginKeys& keys : {authKeys, facebookKeys}) {
    // Tokens are removed here since `toJson` copies `source` into the file's document. `takeKeys`
    // has already put them into the logins.
    if (source.contains(keys.record)) mapAt(source, keys.record).erase(tokenKey);
  }
  source.erase(tokenKey);
  user.source = std::make_shared<const json>(std::move(source));
}

json toJson(const UserRecord& user) {
  json document = user.source ? *user.source : json::object();
  document["sessions"] = user.sessions.value();
  document["gameplays"] = user.gameplays.value();
  document["level"] = std::clamp(user.level, 1, UserRecord::maxLevel);
  document["exp"] = user.exp.value();
  document["softCurrency"] = user.softCurrency.value();
  document["hardCurrency"] = user.hardCurrency.value();
  // Replaced as a whole, since `UpgradeLevels` itself keeps names that the game does not know.
  // Scores and fruits are written name by name, which leaves unknown members of their maps in
  // place.
  document["upgrades"] = user.upgrades.byName();
  for (ScoreKind kind : allOf<ScoreKind>) mapAt(document, "scores")[nameOf(kind)] = user.scores[kind].value();
  document["fruitsReveal"] = std::clamp(user.fruitsReveal, 1, fruitKinds);
  for (FruitKind fruit : allOf<FruitKind>) {
    const std::int64_t caught = user.fruits[fruit];
    // A fruit with a count of 0 is left out of the file.
    putOrErase(mapAt(document, "fruits"), nameOf(fruit), caught > 0 ? std::optional{caught} : std::nullopt);
  }
  document["dailybonus"] = plainNumber(user.dailybonus);
  putOrErase(document, "dailybonustimeout", user.dailybonustimeout);
  document["dailybonusday"] = user.dailybonusday;
  document["isBonusComplete"] = user.isBonusComplete;
  document["sfx"] = user.sfx ? 1 : 0;
  document["music"] = user.music ? 1 : 0;
  document["gameRated"] = user.gameRated;
  putOrErase(document, "vungleTimeout", user.vungleTimeout);
  putLogin(document, authKeys, user.auth);
  putLogin(document, facebookKeys, user.facebook);
  putOrErase(document, "specialsLevel", user.specialsLevel);
  putOrErase(document, "trackUnlockSpecials", user.trackUnlockSpecials);
  return document;
}

json toJsonWithin(UserRecord& user, std::size_t most, const SizeOf& sizeOf, const Logger& log) {
  json document = toJson(user);
  std::size_t size = sizeOf(document);
  if (size <= most) return document;

  UserRecord bare = user;
  // Without its `source`, the record writes only the keys it knows, which gives `sparesOf` its
  // measure of what the game reads.
  bare.source.reset();
  json source = user.source ? *user.source : json::object();
  std::vector<std::string> leftOut;
  for (const Spare& spare : sparesOf(document, toJson(bare), sizeOf)) {
    if (size <= most) break;
    (spare.map.empty() ? document : document[spare.map]).erase(spare.key);
    if (spare.rank == unusedUpgradeRank) {
      // Forgotten in `upgrades` rather than in `source`, because `toJson` overwrites that key from
      // `upgrades`.
      user.upgrades.forget(spare.key);
    } else if (spare.map.empty()) {
      source.erase(spare.key);
    } else if (source.contains(spare.map) && source[spare.map].is_object()) {
      source[spare.map].erase(spare.key);
    }
    leftOut.push_back(spare.path());
    // `std::min` keeps the unsigned subtraction from wrapping round. The running size is an
    // estimate, so once it seems to fit, the document is measured again, and the loop goes on if
    // it is still too large.
    size -= std::min(size, spare.bytes);
    if (size <= most) size = sizeOf(document);  // What a member costs is exact but for the last of a map.
  }
  user.source = std::make_shared<const json>(std::move(source));
  logLeftOut(log, most, leftOut);
  return document;
}

}  // namespace zumbalo::shell
