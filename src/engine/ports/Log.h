#pragma once

#include <string_view>

namespace zumbalo::engine {

/// Where log lines go.
class Log {
public:
  virtual ~Log() = default;

  virtual void write(std::string_view line) = 0;
};

}  // namespace zumbalo::engine
