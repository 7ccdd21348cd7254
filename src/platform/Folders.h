#pragma once

#include <filesystem>

namespace zumbalo::platform {

/// Where the game's two folders are.
struct Folders {
  std::filesystem::path resources;
  std::filesystem::path documents;
};

/// Fills in what is empty: the resources beside the executable's folder, the documents in the XDG data folder.
/// Throws std::runtime_error when the resources are not there, or the user has no home.
Folders locate(Folders chosen);

}  // namespace zumbalo::platform
