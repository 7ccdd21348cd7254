#pragma once

#include <cstdint>

namespace zumbalo::test {

/// How often this thread has called `new`. A program that asks this gets an `operator new` that counts.
std::int64_t allocationCount();

}  // namespace zumbalo::test
