#pragma once

#include <string_view>

namespace zumbalo::engine {

/// Hands an address to whichever program the machine has for it.
class Browser {
public:
  virtual ~Browser() = default;

  /// True for a web, mail, SMS or app-store address. Addresses come from the network too, so what would open a local
  /// file or read as an option is not to be opened.
  static bool mayOpen(std::string_view url);

  virtual void open(std::string_view url) = 0;
};

}  // namespace zumbalo::engine
