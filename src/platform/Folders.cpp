/*
 * Settles both folders before anything is opened, keeping a path that the caller has chosen. Only
 * the resources must exist already.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

namespace zumbalo::platform {
namespace {

namespace fs = std::filesystem;

fs::path dataHome() {
  // The XDG rules have a relative path ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') return data;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path{home} / ".local/share";
  // The user database still knows the home folder when the environment doesn't.
  if (const passwd* user = getpwuid(getuid())) return fs::path{user->pw_dir} / ".local/share";
  throw std::runtime_error{"there is no home folder to save in; name a folder with --documents"};
}

}  // namespace

Folders locate(Folders chosen) {
  if (chosen.resources.empty()) {
    // For example, /opt/game/bin/zumbalo leads to /opt/game/resources.
    chosen.resources = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
  }
  // With an error code, a path that can't be examined counts as missing and gets the message
  // below.
  if (std::error_code ignored; !fs::is_directory(chosen.resources, ignored)) {
    throw std::runtime_error{"the resources are missing: there is no folder " + chosen.resources.string()};
  }
  if (chosen.documents.empty()) chosen.documents = dataHome() / "zumbalo";
  return chosen;
}

}  // namespace zumbalo::platform
