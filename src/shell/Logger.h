#pragma once

#include <fmt/core.h>

#include "engine/ports/Log.h"

namespace zumbalo::shell {

/// The app's log: `log("...")` writes outside production only, `log.force("...")` always.
/// A line names its area first: "SERVER >> requesting: ...".
class Logger {
public:
  Logger(engine::Log& sink, bool prodMode) : output(sink), isQuiet(prodMode) {}

  template <typename... Args>
  void operator()(fmt::format_string<Args...> format, Args&&... args) const {
    if (!isQuiet) output.write(fmt::vformat(format, fmt::make_format_args(args...)));
  }

  template <typename... Args>
  void force(fmt::format_string<Args...> format, Args&&... args) const {
    output.write(fmt::vformat(format, fmt::make_format_args(args...)));
  }

private:
  engine::Log& output;
  bool isQuiet;
};

}  // namespace zumbalo::shell
