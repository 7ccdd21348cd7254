#pragma once

#include <string>
#include <vector>

#include "bake/Plan.h"

namespace zumbalo::bake {

/// Brings the resources folder up to date: runs the jobs whose sources changed or whose files are gone, and removes
/// the files that no job makes any more. Returns the names of the jobs that ran. A job that fails does not hold up the
/// others; the failures are thrown together at the end.
std::vector<std::string> bakeResources(const Options& options);

}  // namespace zumbalo::bake
