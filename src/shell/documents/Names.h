#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zumbalo::shell {

/// An enum whose strings stand in one table: a function `namesOf` beside it, in the order of the enumerators.
template <typename E>
concept Named = requires(E value) {
  namesOf(value);
};

template <Named E>
inline constexpr std::size_t countOf = namesOf(E{}).size();

/// Every enumerator, in order: `for (GameMode mode : allOf<GameMode>)`.
template <Named E>
inline constexpr auto allOf = [] {
  std::array<E, countOf<E>> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}();

template <Named E>
constexpr std::string_view nameOf(E value) {
  return namesOf(value)[static_cast<std::size_t>(value)];
}

template <Named E>
constexpr std::optional<E> fromName(std::string_view name) {
  for (E value : allOf<E>) {
    if (nameOf(value) == name) return value;
  }
  return std::nullopt;
}

/// One value for each enumerator.
template <Named E, typename T>
struct EnumMap {
  constexpr T& operator[](E key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](E key) const { return values[static_cast<std::size_t>(key)]; }
  friend bool operator==(const EnumMap&, const EnumMap&) = default;

  std::array<T, countOf<E>> values{};
};

}  // namespace zumbalo::shell
