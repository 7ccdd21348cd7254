#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zumbalo::bake {

/// A number that a line may give as a name and a value, and the range in which it makes sense.
struct Setting {
  std::string_view name;
  double& value;
  double least;
  double most;
};

/// One line of a score or a patch, split into words. It knows where it came from, so that an error can say so.
struct SourceLine {
  std::string place;
  std::vector<std::string> words;

  [[noreturn]] void fail(const std::string& why) const;
  const std::string& word(std::size_t index) const;
  std::span<const std::string> wordsFrom(std::size_t index) const;
  /// Reads the words from `index` on as pairs of a name and a value.
  void readSettings(std::size_t index, std::initializer_list<Setting> settings) const;
};

/// The lines of a file that say something. A word that starts with '#' starts a comment.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& file);

}  // namespace zumbalo::bake
