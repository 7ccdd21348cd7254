#pragma once

#include <string>
#include <string_view>

namespace zumbalo::engine {

/// The text with A to Z made small, whatever the locale.
inline std::string lowerCase(std::string_view text) {
  std::string lower{text};
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

}  // namespace zumbalo::engine
