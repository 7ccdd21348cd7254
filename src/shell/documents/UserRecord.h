#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "shell/documents/Amount.h"
#include "shell/documents/FruitKind.h"
#include "shell/documents/GameMode.h"
#include "shell/documents/ShopConfig.h"

namespace zumbalo::shell {

class Logger;

/// The best score of each mode, and their sum.
struct Scores : EnumMap<ScoreKind, Amount> {
  using EnumMap::operator[];
  Amount& operator[](GameMode mode) { return (*this)[scoreKindOf(mode)]; }
  const Amount& operator[](GameMode mode) const { return (*this)[scoreKindOf(mode)]; }

  /// Sets the score of `ScoreKind::All`.
  void sumAll();
};

/// The level that the player has of each upgrade; 1 until something is bought.
class UpgradeLevels {
public:
  /// Never above the record's top. What is stored may be, so a catalogue that shrinks for a while takes nothing away.
  int levelOf(const UpgradeRecord& upgrade) const;
  void set(const std::string& name, int level);
  void forget(const std::string& name);

  /// The levels that were ever set.
  const std::map<std::string, int>& byName() const { return levels; }

private:
  std::map<std::string, int> levels;
  EnumMap<Upgrade, int> known;  ///< The same again, so that play looks up no name.
};

/// A social-network login. Assigning `{}` and saving removes it from the file and the keyring.
struct Login {
  std::string accessToken;          ///< Empty when logged out. Stored in the keyring alone; never log it.
  std::optional<std::int64_t> exp;  ///< Seconds since the epoch.
  std::optional<std::string> expirationDate;
};

/// The player's progress. Change it in place; `Data::save` makes the change durable.
struct UserRecord {
  static constexpr int maxLevel = 9999;

  Amount& balance(CostType type) { return type == CostType::Soft ? softCurrency : hardCurrency; }
  const Amount& balance(CostType type) const { return type == CostType::Soft ? softCurrency : hardCurrency; }

  Amount sessions;   ///< Launches, this one included.
  Amount gameplays;  ///< Finished games.
  int level = 1;     ///< Saved as `maxLevel` at most.
  Amount exp;
  Amount softCurrency;  ///< Rings.
  Amount hardCurrency;  ///< Diamonds.
  UpgradeLevels upgrades;
  Scores scores;

  int fruitsReveal = 1;               ///< How many kinds of fruit are in play, from 1 to all.
  EnumMap<FruitKind, Amount> fruits;  ///< Caught over all games; 0 for one that was never seen.

  double dailybonus = 0;
  std::optional<std::int64_t> dailybonustimeout;  ///< When the bar was completed, in seconds since the epoch.
  int dailybonusday = 1;
  bool isBonusComplete = false;

  bool sfx = true;
  bool music = true;
  bool gameRated = false;
  std::optional<std::int64_t> vungleTimeout;  ///< When the first video was completed, in seconds since the epoch.

  Login auth;
  Login facebook;

  // Written by the development menu.
  std::optional<int> specialsLevel;
  std::optional<double> trackUnlockSpecials;

  /// The document that this was read from, less its tokens: keys that the game does not know go back into the file.
  std::shared_ptr<const nlohmann::json> source;
};

/// Never fails: a key of the wrong type or out of range is logged, reads as its default and costs no other key.
UserRecord readUserRecord(const nlohmann::json& document, const Logger& log);

/// Copies every member of `fields` over the key of that name. One that the record cannot hold is logged and left out.
void mergeInto(UserRecord& user, const nlohmann::json& fields, const Logger& log);

/// The record as its file holds it, which is without the tokens.
nlohmann::json toJson(const UserRecord& user);

/// Measures a document as its file would hold it, in bytes.
using SizeOf = std::function<std::size_t(const nlohmann::json&)>;

/// `toJson`, in at most `most` bytes. A record that would be larger leaves out keys that the game does not read, the
/// largest first, and then the levels of upgrades that it has no use for, until it fits. What is left out is logged by
/// its path and dropped from `user` as well, so that the next save is the same. The keys of `UserRecord`, and the
/// levels of the upgrades that play reads, are always kept: together they are far within any bound that a file could
/// have.
nlohmann::json toJsonWithin(UserRecord& user, std::size_t most, const SizeOf& sizeOf, const Logger& log);

}  // namespace zumbalo::shell
