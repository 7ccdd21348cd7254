#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "shell/documents/Config.h"

namespace zumbalo::shell {

class Logger;

/// A configuration, or why there is none: "game.spawnformula[2].endindex: beyond groups". Lists count from 1.
struct ConfigReading {
  std::optional<Config> config;
  std::string problem;
};

/// Refuses a document that lacks a required key or holds a value that the game cannot run on: any fault in the game
/// rules or the shop catalogue, which have no defaults. Elsewhere an optional key of the wrong type or out of range is
/// logged by its path and takes its default, and an alert's message that is too long is cut. No value of the document
/// is ever quoted.
ConfigReading readConfig(const nlohmann::json& document, const Logger& log);

/// Reads these few keys from any document at all, even one that `readConfig` refuses.
StartNotice readStartNotice(const nlohmann::json& document, const Logger& log);

}  // namespace zumbalo::shell
