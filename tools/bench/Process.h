#pragma once

#include <string_view>

namespace zumbalo::bench {

/// Launch time and memory are those of a whole process, so the benchmark starts itself again to measure them.
/// Plays the role that the argument names and ends the process; returns if it names none.
void actAsChild(std::string_view argument);

}  // namespace zumbalo::bench
