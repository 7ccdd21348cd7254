/*
 * Cuts a command line into arguments from the left and turns them into numbers. What is left is
 * kept trimmed at both ends, so being empty means that no argument remains. The results are views
 * into the caller's text, which must outlive them.
 */
#include "playtest/Arguments.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace zumbalo::playtest {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double farthestCoordinate = 1e6;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  // For "  up 3 " the first non-blank is at 2 and the last at 5, so 5 + 1 - 2 = 4 characters stay:
  // "up 3".
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

template <typename Number>
Number parse(std::string_view text, Number least, Number most, std::string_view kind) {
  Number number{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  // Stopping short of the end rejects "12px", and the comparisons reject "nan" too, as they are
  // false for it.
  if (result.ec == std::errc{} && result.ptr == end && number >= least && number <= most) return number;
  throw std::runtime_error{fmt::format("\"{}\" is not {}", text, kind)};
}

}  // namespace

Arguments::Arguments(std::string_view line) : left(trimmed(line)) {}

std::string_view Arguments::word() { return take(left.find_first_of(blanks)); }

std::string_view Arguments::rest() { return take(left.size()); }

double Arguments::number() { return parse(word(), -farthestCoordinate, farthestCoordinate, "a coordinate"); }

int Arguments::count(std::optional<int> usual) {
  if (usual && isEmpty()) return *usual;
  return parse(word(), 0, std::numeric_limits<int>::max(), "a whole number, 0 or more");
}

void Arguments::end() const {
  if (!isEmpty()) throw std::runtime_error{fmt::format("\"{}\" is more than the command takes", left)};
}

// The length may be npos, when the last word has no blank after it. substr cuts that down to what
// exists, so the next step goes by the size of the view taken.
std::string_view Arguments::take(std::size_t length) {
  if (isEmpty()) throw std::runtime_error{"an argument is missing"};
  const std::string_view taken = left.substr(0, length);
  left = trimmed(left.substr(taken.size()));
  return taken;
}

}  // namespace zumbalo::playtest
