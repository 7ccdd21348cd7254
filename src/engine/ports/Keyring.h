#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumbalo::engine {

/// Protected storage for credentials. Where the machine has none, they last for the run only.
class Keyring {
public:
  virtual ~Keyring() = default;

  virtual std::optional<std::string> find(std::string_view name) = 0;
  virtual void store(std::string_view name, std::string_view secret) = 0;
  virtual void erase(std::string_view name) = 0;
};

}  // namespace zumbalo::engine
