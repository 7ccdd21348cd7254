/*
 * Holds JSON documents in memory by file name and carries them to and from FileIO. A stored
 * document is never altered: a change builds a new one and swaps the pointer, so whoever still
 * holds an earlier result of find keeps reading the old contents.
 */
#include "shell/ExtraDocuments.h"

#include <nlohmann/json.hpp>

#include "shell/FileIO.h"

namespace zumbalo::shell {

using nlohmann::json;

std::shared_ptr<const json> ExtraDocuments::find(const std::string& name) const {
  const auto found = documents.find(name);
  return found != documents.end() ? found->second : nullptr;
}

void ExtraDocuments::load(const std::string& name) {
  if (std::optional<json> table = fileIO.load(name)) documents[name] = std::make_shared<const json>(std::move(*table));
}

void ExtraDocuments::save(const std::string& name) {
  // A document under the user record's name stays in memory and is skipped here without a log
  // line.
  if (const auto table = find(name); table && name != userFile) fileIO.save(*table, name);
}

void ExtraDocuments::save(const json& table, const std::string& name) {
  documents[name] = std::make_shared<const json>(table);
  save(name);
}

void ExtraDocuments::update(const std::string& name, const json& fields, bool noSave,
                            const std::function<void()>& onDone) {
  const auto old = find(name);
  // Starts from an empty map when the document is missing or a list, since update throws on a
  // list.
  json table = old && old->is_object() ? *old : json::object();
  if (fields.is_object()) table.update(fields);
  documents[name] = std::make_shared<const json>(std::move(table));
  if (!noSave) save(name);
  if (onDone) onDone();
}

}  // namespace zumbalo::shell
