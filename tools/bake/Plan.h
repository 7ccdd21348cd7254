#pragma once

#include <string>
#include <vector>

#include "bake/Job.h"

namespace zumbalo::bake {

struct Options {
  fs::path assets;
  fs::path out;
  /// An atlas's load name, "images", "fonts", "audio" or "data"; empty for everything.
  std::string only;
  /// The game's version, which is part of the configuration's file names.
  std::string version;
  /// Of the bake itself: another bake may make other files of the same sources.
  Fingerprint tool;

  bool selects(std::string_view group) const { return only.empty() || only == group; }
};

/// Reads the sources and lists the jobs that make the resources of them.
std::vector<Job> plan(const Options& options);

}  // namespace zumbalo::bake
