/*
 * Splits a text file into lines of words and reads named numbers from them. readSourceLines()
 * stores with each line its file and number; the other methods check what they read and end in
 * fail(), which throws with that place, so callers need no checks of their own.
 */
#include "bake/audio/SourceLine.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace zumbalo::bake {

void SourceLine::fail(const std::string& why) const { throw std::runtime_error(place + ": " + why); }

const std::string& SourceLine::word(std::size_t index) const {
  // The last word can be quoted because readSourceLines() keeps no line without words.
  if (index >= words.size()) fail(fmt::format("something is missing after \"{}\"", words.back()));
  return words[index];
}

std::span<const std::string> SourceLine::wordsFrom(std::size_t index) const {
  // Going through word() makes an index past the end fail. The span points into this line and must
  // not outlive it.
  return {&word(index), words.size() - index};
}

void SourceLine::readSettings(std::size_t index, std::initializer_list<Setting> settings) const {
  for (; index < words.size(); index += 2) {
    const auto* setting = std::ranges::find(settings, words[index], &Setting::name);
    if (setting == settings.end()) fail(fmt::format("unknown word \"{}\"", words[index]));

    const std::string& text = word(index + 1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, setting->value);
    // from_chars also accepts "nan", but comparisons with it are false, so it counts as out of
    // range. Trailing characters, as in "12x", are caught by `stop`.
    const bool inRange = setting->value >= setting->least && setting->value <= setting->most;
    if (error != std::errc{} || stop != end || !inRange) {
      fail(fmt::format("{} must be a number from {} to {}", setting->name, setting->least, setting->most));
    }
  }
}

std::vector<SourceLine> readSourceLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");

  std::vector<SourceLine> lines;
  std::string text;
  // Blank lines and comments are counted too, so that the numbers match those in an editor.
  for (int number = 1; std::getline(in, text); ++number) {
    SourceLine line{.place = fmt::format("{}:{}", file.string(), number)};
    std::istringstream words(text);
    for (std::string word; words >> word && !word.starts_with('#');) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zumbalo::bake
