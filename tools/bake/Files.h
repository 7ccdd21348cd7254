#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zumbalo::bake {

namespace fs = std::filesystem;

/// A failure that names the file at fault.
class FileError : public std::runtime_error {
public:
  FileError(const fs::path& file, const std::string& problem) : std::runtime_error(file.string() + ": " + problem) {}
};

/// Runs `work`, and lays whatever it throws at the door of `file`, unless that names a file already.
template <class Work>
auto blaming(const fs::path& file, const Work& work) {
  try {
    return work();
  } catch (const FileError&) {
    throw;
  } catch (const std::exception& error) {
    throw FileError(file, error.what());
  }
}

std::string readFile(const fs::path& file);
nlohmann::json readJson(const fs::path& file);

/// Makes the folders on the way. A reader never sees half a file.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files in a folder and below it, sorted; with an extension, only those. A missing folder has none.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});

}  // namespace zumbalo::bake
