#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zumbalo::shell {

class FileIO;

/// Documents that have no type of their own, each kept under the name of its file.
class ExtraDocuments {
public:
  explicit ExtraDocuments(FileIO& files) : fileIO(files) {}

  /// Null when there is none of that name.
  std::shared_ptr<const nlohmann::json> find(const std::string& name) const;

  /// Takes the player's copy of the file, else the shipped one.
  void load(const std::string& name);
  /// Writes the document of that name, if there is one. Never the user record's file, which is `Data`'s alone.
  void save(const std::string& name);
  /// Makes `table` the document of that name, and writes it.
  void save(const nlohmann::json& table, const std::string& name);
  /// Copies every member of `fields` over the document's key of that name, saves unless told not to, then calls back.
  void update(const std::string& name, const nlohmann::json& fields, bool noSave = false,
              const std::function<void()>& onDone = {});

private:
  FileIO& fileIO;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> documents;
};

}  // namespace zumbalo::shell
