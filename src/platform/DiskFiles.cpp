#include "platform/DiskFiles.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace zumbalo::platform {
namespace {

namespace fs = std::filesystem;
using engine::FileError;
using engine::Folder;

constexpr mode_t newFileMode = 0644;

[[noreturn]] void fail(const char* step, int code = errno) {
  throw std::system_error{code, std::generic_category(), step};
}

/// Runs the steps, and turns the first that fails into an error about the named file.
std::optional<FileError> attempt(std::string_view name, const auto& steps) {
  try {
    steps();
    return std::nullopt;
  } catch (const std::system_error& error) {
    return FileError{.isMissing = error.code() == std::errc::no_such_file_or_directory,
                     .message = std::string{name} + ": " + error.what()};
  }
}

class OpenFile {
public:
  // Without O_NONBLOCK, a pipe in a file's place would hold the game for ever.
  OpenFile(const fs::path& path, int flags)
      : descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, newFileMode)) {
    if (descriptor < 0) fail("open");
  }
  /// Takes over a descriptor that is open already.
  explicit OpenFile(int open) : descriptor(open) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }

  int get() const { return descriptor; }
  int release() { return std::exchange(descriptor, -1); }

private:
  int descriptor;
};

/// Opens the folder of a file, and keeps other copies of the game from changing it meanwhile.
struct LockedFolder : OpenFile {
  explicit LockedFolder(const fs::path& file) : OpenFile(made(file.parent_path()), O_RDONLY | O_DIRECTORY) {
    ::flock(get(), LOCK_EX);
  }

  static fs::path made(fs::path folder) {
    fs::create_directories(folder);
    return folder;
  }
};

/// Removes what stands at a draft's place, if it can: a file or a link (never what it leads to), or an empty folder.
void clearPlaceOf(const fs::path& draft) {
  if (::unlink(draft.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) ::rmdir(draft.c_str());
}

/// A new file, empty and named by nothing else, beside `path`: "path.tmp" when that place can be cleared, and
/// otherwise one of a name of its own. So a leftover there never stops a save, and no link leads the draft out of
/// its folder. `draft` is set to its name; the result is its descriptor.
int newDraft(const fs::path& path, fs::path& draft) {
  draft = fs::path{path} += ".tmp";
  clearPlaceOf(draft);
  const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode);
  if (file >= 0) return file;
  if (errno != EEXIST) fail("open");

  constexpr int endingLength = 4;
  std::string aside = (fs::path{path} += ".XXXXXX.tmp").string();
  const int asideFile = ::mkostemps(aside.data(), endingLength, O_CLOEXEC);
  if (asideFile < 0) fail("open");
  draft = aside;
  ::fchmod(asideFile, newFileMode);  // Else it is for its owner alone, which does no harm.
  return asideFile;
}

std::string readAll(const fs::path& path, std::size_t maxBytes) {
  const OpenFile file{path, O_RDONLY};
  struct stat facts {};
  if (::fstat(file.get(), &facts) != 0) fail("stat");
  if (!S_ISREG(facts.st_mode)) fail("not a plain file", EINVAL);
  if (std::cmp_greater(facts.st_size, maxBytes)) fail("read", EFBIG);

  std::string bytes(facts.st_size, '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno != EINTR) fail("read");
    if (count == 0) bytes.resize(done);
    if (count > 0) done += count;
  }
  return bytes;
}

}  // namespace

bool DiskFiles::exists(Folder folder, std::string_view name) const {
  bool isThere = false;
  attempt(name, [&] { isThere = fs::exists(pathOf(folder, name)); });
  return isThere;
}

engine::FileContent DiskFiles::read(Folder folder, std::string_view name, std::size_t maxBytes) const {
  engine::FileContent content;
  content.error = attempt(name, [&] { content.bytes = readAll(pathOf(folder, name), maxBytes); });
  return content;
}

std::optional<FileError> DiskFiles::write(std::string_view name, std::string_view bytes) {
  return attempt(name, [&] { replace(pathOf(Folder::Documents, name), bytes); });
}

std::optional<FileError> DiskFiles::append(std::string_view name, std::string_view bytes) {
  return attempt(name, [&] {
    const fs::path path = pathOf(Folder::Documents, name);
    const LockedFolder folder{path};
    writeAll(OpenFile{path, O_WRONLY | O_CREAT | O_APPEND}.get(), bytes);
  });
}

std::optional<FileError> DiskFiles::rename(std::string_view from, std::string_view to) {
  return attempt(from, [&] {
    const fs::path target = pathOf(Folder::Documents, to);
    const LockedFolder folder{target};
    if (fs::exists(fs::symlink_status(target))) fail("rename", EEXIST);
    if (calls.rename(pathOf(Folder::Documents, from).c_str(), target.c_str()) != 0) fail("rename");
    calls.fsync(folder.get());
  });
}

fs::path DiskFiles::pathOf(Folder folder, std::string_view name) const {
  const fs::path relative{name};
  if (!relative.has_filename() || relative.is_absolute() || name.find('\0') != std::string_view::npos ||
      std::ranges::any_of(relative, [](const fs::path& part) { return part == ".."; })) {
    fail("not a name within the folder", EINVAL);
  }
  return (folder == Folder::Resources ? folders.resources : folders.documents) / relative;
}

void DiskFiles::writeAll(int file, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = calls.write(file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) fail("write");
    if (count > 0) bytes.remove_prefix(count);
  }
}

void DiskFiles::replace(const fs::path& path, std::string_view bytes) const {
  const LockedFolder folder{path};
  fs::path draft;
  try {
    OpenFile file{newDraft(path, draft)};
    writeAll(file.get(), bytes);
    if (calls.fsync(file.get()) != 0) fail("fsync");
    if (calls.close(file.release()) != 0) fail("close");
    if (calls.rename(draft.c_str(), path.c_str()) != 0) fail("rename");
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
  // This makes the rename itself outlast a power cut. Some file systems can't, and say so with EINVAL.
  if (calls.fsync(folder.get()) != 0 && errno != EINVAL) fail("fsync of the folder");
}

}  // namespace zumbalo::platform
