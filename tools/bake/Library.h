#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/Files.h"

namespace zumbalo::bake {

/// The gradients, filters and shapes that pictures share: the children of `<defs>` in a folder of SVG files.
class Library {
public:
  explicit Library(const fs::path& folder);

  /// The picture with all that it refers to, and no more, so that it changes only when something it shows does.
  /// An id of the picture's own hides the library's. Throws on malformed XML and on a reference to nothing.
  std::string complete(const std::string& svg) const;

  /// The ids that a piece of SVG declares and those that it refers to.
  struct Links {
    std::set<std::string> declared;
    std::set<std::string> wanted;
  };

private:
  struct Definition {
    fs::path file;
    std::string xml;
    Links links;
  };

  void add(const fs::path& file);

  std::map<std::string, Definition> definitions;
};

}  // namespace zumbalo::bake
