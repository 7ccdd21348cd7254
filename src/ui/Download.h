#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Subscription.h"
#include "engine/scene/Frame.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// Whether a name from outside may name a picture: it has no folder in it and ends as a PNG, JPEG or GIF file does,
/// which no file of the game's own in the documents folder does.
bool isPlainImageName(std::string_view name);

/// A picture that was downloaded earlier. Null when there is none that can be shown, or the name is not plain.
engine::FrameRef loadDownloaded(shell::Context& context, std::string_view filename,
                                std::optional<engine::Size> size = {});

/// Fetches one picture into the documents folder. Destroying it or assigning over it cancels, also from inside the
/// callback.
///
/// The file is written only when a whole picture has come: a name that is not plain, an error status, too many bytes
/// or pixels, and bytes that are no picture all fail, and leave the folder as it was.
class [[nodiscard]] Download {
public:
  Download() = default;
  /// `onDone` is called once, and never from inside the constructor.
  Download(shell::Context& context, std::string url, std::string filename, std::function<void(bool isSaved)> onDone);

  /// True while it is under way.
  explicit operator bool() const { return request || refusal; }

private:
  engine::Subscription request;
  engine::Task refusal;
};

}  // namespace zumbalo::ui
