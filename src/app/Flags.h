#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/Launch.h"

namespace zumbalo::app {

/// What the command line says. The game and the tools that run it take the same flags.
struct Flags {
  int width = 1136;
  int height = 640;
  bool isFullscreen = false;
  std::string documents;  ///< Empty: the usual place.
  std::string resources;  ///< Empty: the usual place.
  shell::Launch launch;
};

/// A flag of one program's own that takes a whole number, 0 or more.
struct NumberFlag {
  std::string name;
  std::string help;
  std::int64_t& value;
  std::int64_t most;
};

struct Program {
  std::string name;
  std::string purpose;
  std::vector<NumberFlag> ownFlags;
};

/// Gives nothing once it has answered `--help` or `--version`. Throws std::runtime_error for a bad flag.
std::optional<Flags> parseFlags(const Program& program, int argc, const char* const* argv);

}  // namespace zumbalo::app
