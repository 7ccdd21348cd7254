/*
 * Builds the data store on fake files, keyring, log and device that stay in place while launch()
 * replaces the store, so that a test can play several launches in a row.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "shell/Bson.h"
#include "shell/Data.h"
#include "shell/FileIO.h"
#include "shell/Globals.h"
#include "shell/Logger.h"
#include "support/Harness.h"

namespace zumbalo::test {

/// The data store on a machine that outlives its launches.
struct Install : Fakes {
  static constexpr const char* configFile = "en-google-v1_11.json";
  static constexpr const char* shippedConfigFile = "Data/en-google-v1_11.json";

  shell::Data& launch(const shell::Launch& options = {}, engine::Files* otherFiles = nullptr) {
    // The old store goes first, because it was built on the fileIO and globals replaced below.
    data.reset();
    globals.emplace(options, wideScreen, device);
    fileIO.emplace(otherFiles ? *otherFiles : files, logger, globals->prodMode);
    return data.emplace(*fileIO, keyring, *globals, logger, dataOptions);
  }

  nlohmann::json shippedConfig() const {
    const auto content = files.read(engine::Folder::Resources, shippedConfigFile, engine::Files::defaultMaxBytes);
    return nlohmann::json::parse(content.bytes);
  }

  /// The user file goes through the library's codec, which checks ours.
  void plantUser(const nlohmann::json& record) {
    // to_bson appends to the string, so old content would stay in front.
    files.documents["user"].clear();
    nlohmann::json::to_bson(record, files.documents["user"]);
  }
  nlohmann::json savedUser() const { return nlohmann::json::from_bson(files.documents.at("user")); }

  shell::Logger logger{log, false};
  shell::DataOptions dataOptions;
  // Members are destroyed in reverse order, so data goes before the fileIO and globals it was
  // given.
  std::optional<shell::Globals> globals;
  std::optional<shell::FileIO> fileIO;
  std::optional<shell::Data> data;
};

}  // namespace zumbalo::test
