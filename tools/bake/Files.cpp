/*
 * Reads, writes and lists files for the bake, and reports unreadable, unwritable or malformed ones
 * as a `FileError` with the path. `readJson` builds on `readFile` and is stricter than the parser
 * about repeated keys.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace zumbalo::bake {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

nlohmann::json readJson(const fs::path& file) {
  using Event = nlohmann::json::parse_event_t;
  // Left to itself the parser keeps the last of two equal keys, and a frame named twice would go unnoticed.
  std::vector<std::set<std::string>> keys;
  // Keeps one set of keys for each object still open, so {"a": {"a": 1}} passes while {"a": 1,
  // "a": 2} throws. The `FileError` goes through `blaming` unchanged.
  const auto refuseTwins = [&](int, Event event, const nlohmann::json& parsed) {
    if (event == Event::object_start) keys.emplace_back();
    if (event == Event::object_end) keys.pop_back();
    if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second) {
      throw FileError(file, "duplicate key " + parsed.dump());
    }
    return true;
  };
  return blaming(file, [&] { return nlohmann::json::parse(readFile(file), refuseTwins); });
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The draft lies beside its target, so the rename stays within one folder and swaps the finished
  // file in at once.
  const fs::path draft = file.string() + ".tmp";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  // Checked after closing, so that a failed flush shows too, and before the rename, so that a
  // failure leaves the former file in place.
  if (!out) throw FileError(file, "cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    const bool hidden = file.filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden && (extension.empty() || file.extension() == extension)) {
      files.push_back(file);
    }
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace zumbalo::bake
