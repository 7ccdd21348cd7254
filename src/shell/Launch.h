#pragma once

#include <optional>
#include <string>

namespace zumbalo::shell {

enum class Env { Production, Stage, Development };

/// Where a launch goes instead of through the logos.
enum class LoadScene { Game, Menu };

/// How the app was asked to start: its environment and the development switches, which are all off as shipped.
struct Launch {
  Env env = Env::Production;
  bool skipServerCheck = false;
  std::optional<LoadScene> loadScene;
  std::optional<std::string> buildExt;
  bool cancelAuth = false;
  bool socialLoggedIn = false;
  bool firstPlay = false;
};

}  // namespace zumbalo::shell
