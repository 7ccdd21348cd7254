#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/ports/Files.h"

namespace zumbalo::shell {

class Logger;

/// The name of the user save record's file.
inline constexpr std::string_view userFile = "user";

/// Reads and writes documents by name. Each is JSON in name + ".json", but for the user record in production, which is
/// BSON in "user". The player's copy comes first; the shipped one lies under "Data/" in the resources.
class FileIO {
public:
  FileIO(engine::Files& storage, const Logger& logger, bool prodMode);

  /// A map or a list, or nothing. `quiet` leaves a missing file unlogged; an unusable one is always logged.
  std::optional<nlohmann::json> readFile(std::string_view name, engine::Folder folder, bool quiet = false) const;

  /// The player's copy, else the shipped one.
  std::optional<nlohmann::json> load(std::string_view name, bool resourceOnly = false) const;

  /// Tells whether it worked. If not, that is logged and the stored file is as it was. No file is written that would be
  /// too large to be read back: see `maxDocumentBytes`.
  bool save(const nlohmann::json& document, std::string_view name);
  /// What `save` would write.
  std::string encode(const nlohmann::json& document, std::string_view name) const;

  /// Replaces the player's copy by the shipped one, and returns that.
  std::optional<nlohmann::json> reset(std::string_view name);

  /// Moves the player's copy to name + ".damaged" (or ".damaged.2" and so on: never over an earlier one).
  /// Tells whether the name is free now, as it is when there was no such file.
  bool setAside(std::string_view name);

private:
  bool isBson(std::string_view name) const;
  std::string fileNameOf(std::string_view name) const;

  engine::Files& files;
  const Logger& log;
  bool isProduction;
};

}  // namespace zumbalo::shell
