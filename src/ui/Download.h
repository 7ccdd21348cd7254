#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Images.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Frame.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// How large a downloaded picture may be. The defaults fit the house images, which may fill the screen.
struct DownloadLimits {
  std::size_t maxBytes = 8 << 20;
  double maxPixels = 4096.0 * 2048;  ///< A small file can hold a picture that fills the memory.
};

/// Whether a name from outside may name a picture: it has no folder in it and ends as a PNG, JPEG or GIF file does,
/// which no file of the game's own in the documents folder does.
bool isPlainImageName(std::string_view name);

/// Where a picture that was downloaded earlier lies, and how it is read: from exactly its own file, within the limits.
/// Nothing when the name is not plain.
std::optional<engine::ImageFile> downloadedFile(std::string_view filename, std::optional<engine::Size> size = {},
                                                const DownloadLimits& limits = {});

/// A picture that was downloaded earlier. Null when there is none within the limits, or the name is not plain.
engine::FrameRef loadDownloaded(shell::Context& context, std::string_view filename,
                                std::optional<engine::Size> size = {}, const DownloadLimits& limits = {});

/// Fetches one picture into the documents folder. Destroying it or assigning over it cancels, also from inside the
/// callback.
///
/// The file is written only when a whole picture has come: a name that is not plain, an error status, too many bytes
/// or pixels, and bytes that are no picture all fail, and leave the folder as it was. An answer stops coming once it
/// has more bytes than the limit, and a picture of too many pixels is refused by its header, before it is decoded.
class [[nodiscard]] Download {
public:
  Download() = default;
  /// `onDone` is called once, and never from inside the constructor.
  Download(shell::Context& context, std::string url, std::string filename, std::function<void(bool isSaved)> onDone,
           const DownloadLimits& limits = {});

  /// True while it is under way.
  explicit operator bool() const { return request || refusal; }

private:
  engine::Subscription request;
  engine::Task refusal;
};

}  // namespace zumbalo::ui
