/*
 * Maps document names to files and JSON values to bytes, and back. Loading tries the player's copy
 * first and moves on to the shipped one when that copy is missing or cannot be decoded. File name
 * and encoding both follow from isBson, so a name is read in the same format in which it was
 * written. Failures come back as empty or false after being logged.
 */
#include "shell/FileIO.h"

#include <nlohmann/json.hpp>

#include "shell/Bson.h"
#include "shell/Json.h"
#include "shell/Logger.h"

namespace zumbalo::shell {

using engine::Folder;
using nlohmann::json;

FileIO::FileIO(engine::Files& storage, const Logger& logger, bool prodMode)
    : files(storage), log(logger), isProduction(prodMode) {}

bool FileIO::isBson(std::string_view name) const { return isProduction && name == userFile; }

std::string FileIO::fileNameOf(std::string_view name) const {
  return fmt::format("{}{}", name, isBson(name) ? "" : ".json");
}

std::optional<json> FileIO::readFile(std::string_view name, Folder folder, bool quiet) const {
  const std::string fileName = fileNameOf(name);
  const engine::FileContent content = files.read(folder, fileName, maxDocumentBytes);
  if (content.error) {
    // A file missing from the resources is logged even when quiet is set. Elsewhere quiet silences
    // only the missing file, not other read errors.
    if (content.error->isMissing && folder == Folder::Resources) {
      log.force("FILEIO >> LOAD >> error: no file path");
    } else if (!content.error->isMissing || !quiet) {
      log.force("FILEIO >> LOAD >> error: {}", content.error->message);
    }
    return std::nullopt;
  }

  std::optional<json> document = isBson(name) ? parseBson(content.bytes) : parseJson(content.bytes);
  // A bare value such as 5 parses as JSON but is refused here, so callers need only tell a map
  // from a list.
  if (document && document->is_structured()) return document;
  log.force("FILEIO >> LOAD >> error: {} cannot be decoded", fileName);
  return std::nullopt;
}

std::optional<json> FileIO::load(std::string_view name, bool resourceOnly) const {
  if (!resourceOnly) {
    if (std::optional<json> own = readFile(name, Folder::Documents, true)) return own;
  }
  // The prefix matters to isBson, which compares the whole name: "Data/user" is not "user", so the
  // shipped record is JSON in "Data/user.json" even in production.
  return readFile(fmt::format("Data/{}", name), Folder::Resources);
}

bool FileIO::save(const json& document, std::string_view name) {
  if (name.empty()) {
    log("FileIO:save >> FILENAME REQUIRED");
    return false;
  }
  const std::string bytes = encode(document, name);
  // The size is checked before the write, so an oversized document leaves the stored file alone.
  // Exactly 2,097,152 bytes still passes, as parseJson refuses only what is larger.
  const std::optional<engine::FileError> error = bytes.size() > maxDocumentBytes
                                                     ? engine::FileError{.message = "too large to be read back"}
                                                     : files.write(fileNameOf(name), bytes);
  if (error) log.force("FileIO:save >> ERROR SAVING FILE: {}", error->message);
  return !error;
}

std::string FileIO::encode(const json& document, std::string_view name) const {
  return isBson(name) ? encodeBson(document) : encodeJson(document);
}

std::optional<json> FileIO::reset(std::string_view name) {
  if (name.empty()) {
    log("FileIO:reset >> FILENAME REQUIRED");
    return std::nullopt;
  }
  std::optional<json> shipped = load(name, true);
  // The shipped document is returned even if writing it fails. With none shipped, the player's
  // copy stays as it was.
  if (shipped) {
    save(*shipped, name);
  } else {
    log("FileIO:reset >> ERROR LOADING FILE: Data/{}.json", name);
  }
  return shipped;
}

bool FileIO::setAside(std::string_view name) {
  // Only "no such file" will do: one that cannot even be looked at may still be there.
  const std::string fileName = fileNameOf(name);
  // The contents are not wanted, hence the limit of 0 bytes. Every outcome but a missing file, a
  // successful read included, leads on to the rename.
  const std::optional<engine::FileError> readError = files.read(Folder::Documents, fileName, 0).error;
  if (readError && readError->isMissing) return true;

  std::string target = fmt::format("{}.damaged", name);
  // With "user.damaged" and "user.damaged.2" both taken, the loop stops at "user.damaged.3".
  for (int n = 2; files.exists(Folder::Documents, target); ++n) target = fmt::format("{}.damaged.{}", name, n);
  if (const std::optional<engine::FileError> error = files.rename(fileName, target)) {
    log.force("FILEIO >> {} cannot be used, nor renamed to {}: {}", fileName, target, error->message);
    return false;
  }
  log.force("FILEIO >> {} cannot be used: renamed to {}", fileName, target);
  return true;
}

}  // namespace zumbalo::shell
