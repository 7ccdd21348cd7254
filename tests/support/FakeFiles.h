#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ports/Files.h"

namespace zumbalo::test {

/// The baked resources, with any of them replaced or taken away, and a documents folder in memory.
class FakeFiles : public engine::Files {
public:
  bool exists(engine::Folder folder, std::string_view name) const override;
  engine::FileContent read(engine::Folder folder, std::string_view name, std::size_t maxBytes) const override;
  std::optional<engine::FileError> write(std::string_view name, std::string_view bytes) override;
  std::optional<engine::FileError> append(std::string_view name, std::string_view bytes) override;
  std::optional<engine::FileError> rename(std::string_view from, std::string_view to) override;

  std::map<std::string, std::string, std::less<>> documents;
  /// These stand in for the baked files of their names. An empty optional makes the file missing.
  std::map<std::string, std::optional<std::string>, std::less<>> resources;
  bool isDiskFull = false;
  int writeCount = 0;

private:
  std::optional<std::string> find(engine::Folder folder, std::string_view name) const;
};

}  // namespace zumbalo::test
