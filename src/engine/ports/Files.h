#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zumbalo::engine {

enum class Folder {
  Resources,  ///< Shipped with the game; read-only.
  Documents,  ///< The player's own.
};

struct FileError {
  bool isMissing = false;  ///< There is no such file, as opposed to one that could not be used.
  std::string message;
};

/// A file's bytes, or why there are none.
struct FileContent {
  std::string bytes;
  std::optional<FileError> error;
};

/// The game's two folders. A name is relative to its folder, and one that would leave the folder is refused.
/// All changes are to the documents folder; each returns its error, or nothing when it worked.
class Files {
public:
  static constexpr std::size_t defaultMaxBytes = 32 << 20;

  virtual ~Files() = default;

  virtual bool exists(Folder folder, std::string_view name) const = 0;

  /// A file of more than `maxBytes` is an error, and is not read.
  virtual FileContent read(Folder folder, std::string_view name, std::size_t maxBytes) const = 0;

  /// Replaces the file as a whole: whatever fails, and whenever the process dies, it is the old one or the new one.
  [[nodiscard]] virtual std::optional<FileError> write(std::string_view name, std::string_view bytes) = 0;

  /// Adds to the end of a file, which is made if need be. For logs: it promises nothing after a crash.
  [[nodiscard]] virtual std::optional<FileError> append(std::string_view name, std::string_view bytes) = 0;

  /// Fails rather than replace a file that is already called `to`.
  [[nodiscard]] virtual std::optional<FileError> rename(std::string_view from, std::string_view to) = 0;
};

}  // namespace zumbalo::engine
