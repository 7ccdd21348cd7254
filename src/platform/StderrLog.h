#pragma once

#include <iostream>
#include <string>

#include "engine/ports/Log.h"

namespace zumbalo::platform {

/// Writes log lines to the standard error stream, each in one piece.
class StderrLog : public engine::Log {
public:
  void write(std::string_view line) override { std::cerr << std::string{line} + '\n'; }
};

}  // namespace zumbalo::platform
