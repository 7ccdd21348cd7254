#include "shell/Data.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "shell/FileIO.h"
#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/Logger.h"
#include "shell/documents/ConfigReader.h"

namespace zumbalo::shell {
namespace {

using engine::Folder;
using nlohmann::json;

constexpr std::string_view authTokenName = "auth.access_token";
constexpr std::string_view facebookTokenName = "facebook.access_token";

/// What the backend may add to the record at a time. It keeps the file far below the size that can be read back.
constexpr std::size_t maxGameDataBytes = 64 << 10;

/// A build with a suffix names its copy by that in place of the version, and then carries the suffix like any other.
/// The sync caches under the same name, or the next launch would not find its answer.
std::string configNameOf(const Globals& globals) {
  std::string name = globals.buildExt ? fmt::format("en-google-{0}-{0}", *globals.buildExt)
                                      : fmt::format("{}-{}-v{}", globals.lang, globals.market, globals.versionString);
  if (globals.theme) name.append("-").append(*globals.theme);
  return name;
}

/// Returns what the keyring holds. A token that an older file still carries wins, and moves there at the next save.
std::string restoreToken(engine::Keyring& keyring, std::string_view name, Login& login) {
  std::string stored = keyring.find(name).value_or("");
  if (login.accessToken.empty()) login.accessToken = stored;
  return stored;
}

void storeToken(engine::Keyring& keyring, std::string_view name, const Login& login, std::string& stored) {
  if (login.accessToken == stored) return;
  stored = login.accessToken;
  if (stored.empty()) {
    keyring.erase(name);
  } else {
    keyring.store(name, stored);
  }
}

}  // namespace

Data::Data(FileIO& files, engine::Keyring& secrets, Globals& globals, const Logger& logger, const DataOptions& options)
    : extras(files), fileIO(files), keyring(secrets), log(logger), copyName(configNameOf(globals)) {
  configs.push_back(chooseConfig());
  loadUser(options.userDefault);
  if (user.sessions == 0) globals.firstPlay = true;
  ++user.sessions;
  save();
  for (const std::string& name : options.files) extras.load(name);
  log.force("DATA >> appVersion: {}", globals.version);
  log.force("DATA >> serverVersion: {}", server().serverVersion ? server().serverVersion->text : "none");
}

Config Data::chooseConfig() const {
  const std::optional<json> document = fileIO.load(copyName, true);
  ConfigReading shipped = document ? readConfig(*document, log) : ConfigReading{.problem = "missing or unreadable"};
  if (!shipped.config) {
    throw std::runtime_error(
        fmt::format("The shipped configuration Data/{}.json cannot be used: {}", copyName, shipped.problem));
  }

  if (const std::optional<json> cached = fileIO.readFile(copyName, Folder::Documents, true)) {
    ConfigReading saved = readConfig(*cached, log);
    if (!saved.config) {
      log.force("DATA >> the saved configuration {}.json cannot be used: {}", copyName, saved.problem);
    } else if (saved.config->appVersion.value_or(0) >= shipped.config->appVersion.value_or(1)) {
      return std::move(*saved.config);
    }
  }
  return std::move(*shipped.config);
}

bool Data::replaceServer(const json& document) {
  ConfigReading fresh = readConfig(document, log);
  refusedNotice.reset();
  if (fresh.config) {
    configs.push_back(std::move(*fresh.config));
    fileIO.save(document, copyName);
    return true;
  }

  log.force("DATA >> the backend's configuration cannot be used: {}", fresh.problem);
  StartNotice asked = readStartNotice(document, log);
  if (asked.storeLink.empty()) asked.storeLink = server().notice.storeLink;
  if (asked.stopsStart()) refusedNotice = std::move(asked);
  return false;
}

std::optional<UserRecord> Data::shippedUser() const {
  const std::optional<json> document = fileIO.load(userFile, true);
  return document ? std::optional{readUserRecord(*document, log)} : std::nullopt;
}

void Data::loadUser(const UserRecord& userDefault) {
  const std::optional<json> saved = fileIO.readFile(userFile, Folder::Documents, true);
  if (!saved || !saved->is_object()) {
    isUnreadFileInTheWay = true;
    user = shippedUser().value_or(userDefault);
    return;
  }
  user = readUserRecord(*saved, log);
  // The keyring is asked only about a login that this record has: it may be slow, or prompt the player.
  if (saved->contains("auth")) storedAuthToken = restoreToken(keyring, authTokenName, user.auth);
  if (saved->contains("facebook")) storedFacebookToken = restoreToken(keyring, facebookTokenName, user.facebook);
}

void Data::save() {
  storeToken(keyring, authTokenName, user.auth, storedAuthToken);
  storeToken(keyring, facebookTokenName, user.facebook, storedFacebookToken);
  if (isUnreadFileInTheWay) isUnreadFileInTheWay = !fileIO.setAside(userFile);
  if (isUnreadFileInTheWay) return;
  // A record that was read may have grown since: the game adds its defaults, and a damaged character in a text
  // takes three bytes where it took one.
  const auto sizeOf = [this](const json& document) { return fileIO.encode(document, userFile).size(); };
  fileIO.save(toJsonWithin(user, maxDocumentBytes, sizeOf, log), userFile);
}

void Data::update(const json& fields, bool noSave, const std::function<void()>& onDone) {
  mergeInto(user, fields, log);
  if (!noSave) save();
  if (onDone) onDone();
}

void Data::mergeGameData(const json& gameData) {
  if (!gameData.is_object() || encodeJson(gameData).size() > maxGameDataBytes) {
    log.force("DATA >> ignored game_data: not a map of at most {} bytes", maxGameDataBytes);
    return;
  }
  json fields = gameData;
  for (const std::string& key : server().str2num) {
    if (const std::optional<double> number = gameData.contains(key) ? numberIn(gameData[key]) : 0) {
      fields[key] = plainNumber(*number);
    } else {
      fields.erase(key);
    }
  }
  update(fields);
}

void Data::clearUser() {
  user = shippedUser().value_or(UserRecord{});
  save();
}

void Data::setSocial(const json& result, bool noSave) {
  social = readSocialDocument(result, log);
  if (!noSave) fileIO.save(result, "social");
}

}  // namespace zumbalo::shell
