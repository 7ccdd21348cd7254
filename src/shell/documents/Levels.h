#pragma once

#include <algorithm>
#include <vector>

namespace zumbalo::shell {

/// A list that is counted from 1 and is never empty. A level outside it gives the nearest entry.
template <typename T>
class Levels {
public:
  Levels(std::vector<T> list = {}) : entries(std::move(list)) {
    if (entries.empty()) entries.emplace_back();
  }

  const T& at(int level) const { return entries[std::clamp(level, 1, top()) - 1]; }
  /// The last level, which is also the number of entries.
  int top() const { return static_cast<int>(entries.size()); }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

private:
  std::vector<T> entries;
};

}  // namespace zumbalo::shell
