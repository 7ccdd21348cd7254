#pragma once

#include <string_view>

namespace zumbalo::engine {

/// Hands an address to whichever program the machine has for it.
class Browser {
public:
  virtual ~Browser() = default;

  virtual void open(std::string_view url) = 0;
};

}  // namespace zumbalo::engine
