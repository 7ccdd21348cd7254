/*
 * Serves files to the game from memory, falling back to the real resource folder for resources
 * that a test has not replaced. Reading and existence checks share one lookup, so they agree on
 * what is there. Writes touch only the documents map, and appending goes through writing.
 */
#include "support/FakeFiles.h"

#include <filesystem>
#include <fstream>

namespace zumbalo::test {

using engine::FileError;
using engine::Folder;

std::optional<std::string> FakeFiles::find(Folder folder, std::string_view name) const {
  if (folder == Folder::Documents) {
    const auto found = documents.find(name);
    return found != documents.end() ? std::optional{found->second} : std::nullopt;
  }
  // A replacement that holds an empty optional is returned as it is, so the file counts as missing
  // even if the disk has it.
  if (const auto replaced = resources.find(name); replaced != resources.end()) return replaced->second;

  const std::filesystem::path path = std::filesystem::path{ZUMBALO_RESOURCES} / name;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream{path, std::ios::binary}.read(bytes.data(), static_cast<std::streamsize>(size));
  return bytes;
}

bool FakeFiles::exists(Folder folder, std::string_view name) const { return find(folder, name).has_value(); }

engine::FileContent FakeFiles::read(Folder folder, std::string_view name, std::size_t maxBytes) const {
  std::optional<std::string> bytes = find(folder, name);
  if (!bytes) return {.error = FileError{.isMissing = true, .message = std::string{name} + ": no such file"}};
  // A file of exactly maxBytes is still accepted.
  if (bytes->size() > maxBytes) return {.error = FileError{.message = std::string{name} + ": too large"}};
  return {.bytes = std::move(*bytes)};
}

std::optional<FileError> FakeFiles::write(std::string_view name, std::string_view bytes) {
  if (isDiskFull) return FileError{.message = "no space left"};
  documents[std::string{name}] = bytes;
  ++writeCount;
  return std::nullopt;
}

std::optional<FileError> FakeFiles::append(std::string_view name, std::string_view bytes) {
  // Rewrites the whole document, starting from nothing if it is missing, so a full disk and the
  // write count apply here too.
  return write(name, find(Folder::Documents, name).value_or("").append(bytes));
}

std::optional<FileError> FakeFiles::rename(std::string_view from, std::string_view to) {
  if (!documents.contains(from)) return FileError{.isMissing = true, .message = "no such file"};
  // An existing target is never overwritten, which also makes renaming a document to its own name
  // an error.
  if (documents.contains(to)) return FileError{.message = "file exists"};
  documents[std::string{to}] = std::move(documents.extract(std::string{from}).mapped());
  return std::nullopt;
}

}  // namespace zumbalo::test
