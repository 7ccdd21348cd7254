#pragma once

#include <cstdio>
#include <functional>

#include <unistd.h>

#include "engine/ports/Files.h"
#include "platform/Folders.h"

namespace zumbalo::platform {

/// The system calls that a save stands on. A test makes each of them fail in turn.
struct DiskCalls {
  std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
  std::function<int(int)> fsync = ::fsync;
  std::function<int(int)> close = ::close;
  std::function<int(const char*, const char*)> rename = ::rename;
};

/// The game's two folders on a disk. The documents folder is made by the first change to it.
class DiskFiles : public engine::Files {
public:
  explicit DiskFiles(Folders places, DiskCalls system = {}) : folders(std::move(places)), calls(std::move(system)) {}

  bool exists(engine::Folder folder, std::string_view name) const override;
  engine::FileContent read(engine::Folder folder, std::string_view name, std::size_t maxBytes) const override;
  std::optional<engine::FileError> write(std::string_view name, std::string_view bytes) override;
  std::optional<engine::FileError> append(std::string_view name, std::string_view bytes) override;
  std::optional<engine::FileError> rename(std::string_view from, std::string_view to) override;

private:
  std::filesystem::path pathOf(engine::Folder folder, std::string_view name) const;
  void writeAll(int file, std::string_view bytes) const;
  void replace(const std::filesystem::path& path, std::string_view bytes) const;

  Folders folders;
  DiskCalls calls;
};

}  // namespace zumbalo::platform
