#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Files.h"

namespace zumbalo::bake {

/// A hash of everything that a job's files are made from.
struct Fingerprint {
  std::size_t value = 0;

  Fingerprint& add(std::string_view bytes) {
    value = std::hash<std::string>{}(std::to_string(value) + ' ' + std::string(bytes));
    return *this;
  }
};

/// A piece of the bake that is redone, or skipped, as a whole: an atlas, an image, a font, a sound.
struct Job {
  /// "group/what", or the group alone; the group is what `--only` selects.
  std::string name;
  Fingerprint sources;
  /// Writes into the resources folder, and returns what it wrote, as paths inside that folder.
  std::function<std::vector<std::string>(const fs::path& out)> run;
};

}  // namespace zumbalo::bake
