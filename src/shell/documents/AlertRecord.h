#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zumbalo::shell {

/// What a button hands to the listener of whoever shows the alert.
struct AlertCallback {
  std::optional<std::string> url;
};

struct AlertButton {
  std::string text;
  std::optional<std::string> url;  ///< Opened when pressed; it wins over `cbk`.
  std::optional<AlertCallback> cbk;
};

/// The description of one alert.
struct AlertRecord {
  std::string title;
  std::string msg;
  std::vector<AlertButton> btns;
};

}  // namespace zumbalo::shell
