#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ports/Keyring.h"
#include "shell/ExtraDocuments.h"
#include "shell/documents/Config.h"
#include "shell/documents/SocialDocument.h"
#include "shell/documents/UserRecord.h"

namespace zumbalo::shell {

class FileIO;
class Logger;
struct Globals;

struct DataOptions {
  UserRecord userDefault;          ///< What a player starts with where no default record is shipped.
  std::vector<std::string> files;  ///< Loaded into `Data::extras`.
};

/// The store that every other part reads: the configuration, the player's record and the social document.
class Data {
public:
  /// Chooses the configuration copy, loads the record and counts the launch, setting `globals.firstPlay` on the first.
  /// Throws std::runtime_error when the shipped configuration is missing or unusable.
  Data(FileIO& files, engine::Keyring& secrets, Globals& globals, const Logger& logger,
       const DataOptions& options = {});
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  /// The configuration in use. One that gets replaced lives on, so a reference into it never dangles.
  const Config& server() const { return configs.back(); }
  /// The copy that was chosen at start.
  const Config& startConfig() const { return configs.front(); }
  /// That of the configuration in use, unless a refused answer of the backend asked to stop the start.
  const StartNotice& notice() const { return refusedNotice ? *refusedNotice : server().notice; }

  /// Takes the `result` of the sync as the configuration, and caches it under `configName`. A document that the game
  /// cannot run on is logged by key path and changes nothing but `notice`. Tells whether it was taken.
  bool replaceServer(const nlohmann::json& document);
  const std::string& configName() const { return copyName; }

  /// The player's level of an upgrade, and what it gives: `data.effectOf(Upgrade::Lives).startvalue`.
  int levelOf(Upgrade upgrade) const { return user.upgrades.levelOf(server().shop.upgrade(upgrade)); }
  const UpgradeEffect& effectOf(Upgrade upgrade) const {
    return server().shop.upgrade(upgrade).effects.at(levelOf(upgrade));
  }
  double effectOf(Item item) const { return server().shop.effectOf(item); }

  /// Writes the user record, and its tokens to the keyring. A failure is logged, and the next save tries again.
  void save();

  /// Copies every member of `fields` over the user record's key of that name, saves unless told not to, then calls
  /// back.
  void update(const nlohmann::json& fields, bool noSave = false, const std::function<void()>& onDone = {});

  /// Updates the record with the backend's `game_data`, whose members named in `str2num` come as text.
  void mergeGameData(const nlohmann::json& gameData);

  /// Puts the shipped default in place of the user record, and saves it.
  void clearUser();

  /// Takes the `result` of the scores sync or the user-data sync as `social`, and may save it as the file "social".
  void setSocial(const nlohmann::json& result, bool noSave = false);

  UserRecord user;
  std::optional<SocialDocument> social;
  ExtraDocuments extras;

private:
  Config chooseConfig() const;
  void loadUser(const UserRecord& userDefault);
  std::optional<UserRecord> shippedUser() const;

  FileIO& fileIO;
  engine::Keyring& keyring;
  const Logger& log;
  std::string copyName;
  std::deque<Config> configs;
  std::optional<StartNotice> refusedNotice;
  bool isUnreadFileInTheWay = false;  ///< No record was read, so whatever has its name is set aside before a save.
  std::string storedAuthToken;        ///< What the keyring holds, so that most saves leave it alone.
  std::string storedFacebookToken;
};

}  // namespace zumbalo::shell
