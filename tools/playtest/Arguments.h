#pragma once

#include <optional>
#include <string_view>

namespace zumbalo::playtest {

/// The words of one command line, taken from the left. Asking for what is not there throws std::runtime_error.
class Arguments {
public:
  explicit Arguments(std::string_view line);

  bool isEmpty() const { return left.empty(); }
  std::string_view word();
  /// All that is left, spaces included.
  std::string_view rest();
  double number();
  /// A whole number, 0 or more. With `usual` it may be left out.
  int count(std::optional<int> usual = std::nullopt);
  /// Objects to anything that is left.
  void end() const;

private:
  std::string_view take(std::size_t length);

  std::string_view left;
};

}  // namespace zumbalo::playtest
