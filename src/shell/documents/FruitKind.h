#pragma once

#include "shell/documents/Names.h"

namespace zumbalo::shell {

/// The looks of a plain fruit.
enum class FruitKind { Apple, Banana, Pineapple, Watermelon, Coconut, Orange, Cantelope };

constexpr auto namesOf(FruitKind /*table*/) {
  return std::to_array<std::string_view>(
      {"apple", "banana", "pineapple", "watermelon", "coconut", "orange", "cantelope"});
}

}  // namespace zumbalo::shell
