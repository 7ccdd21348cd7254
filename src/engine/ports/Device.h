#pragma once

#include <optional>
#include <string>

namespace zumbalo::engine {

/// What the machine says of itself.
struct Device {
  std::string model = "Desktop";
  std::string environment = "device";
  std::string targetStore = "none";
  std::string architecture;
  std::optional<double> dotsPerInch;
  std::string language = "en";  ///< Of the user interface, such as "en" or "en-GB".
  std::string country;          ///< Of the locale, such as "GB".
};

}  // namespace zumbalo::engine
