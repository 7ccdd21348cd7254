/*
 * Fetches a picture over HTTP and stores it in a file, and loads such files as images. The
 * constructor checks the file name, sends the request and reports through `onDone`; `store`
 * decides whether the answer is kept. Loading repeats the name check and passes on the limits it
 * is given.
 */
#include "ui/Download.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Ascii.h"
#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr std::size_t longestName = 120;
constexpr auto timeout = 7000ms;
constexpr int statusOk = 200;
constexpr std::array<std::string_view, 4> imageEndings{".png", ".jpg", ".jpeg", ".gif"};

bool isNameCharacter(char character) {
  // The cast matters: `std::isalnum` is undefined for a negative `char`.
  return std::isalnum(static_cast<unsigned char>(character)) != 0 ||
         std::string_view{"-_.@+ "}.find(character) != std::string_view::npos;
}

/// Tells what went wrong, if anything did.
std::optional<std::string> store(const engine::Ports& ports, const engine::HttpResponse& answer,
                                 const std::string& filename, const DownloadLimits& limits) {
  if (answer.isError) return answer.error;
  if (answer.status != statusOk) return fmt::format("status {}", answer.status);
  // The picture is measured before it is decoded, so one with too many pixels is turned away
  // without the cost of decoding. The decoded result is only a test; the file receives the
  // original bytes.
  const std::optional<engine::Size> pixels = ports.textures.measure(answer.body);
  if (!pixels) return "no picture";
  if (pixels->width * pixels->height > limits.maxPixels) return "the picture is too large";
  if (!ports.textures.decode(answer.body)) return "no picture";
  if (auto error = ports.files.write(filename, answer.body)) return std::move(error->message);
  return std::nullopt;
}

}  // namespace

bool isPlainImageName(std::string_view name) {
  // `Cat.PNG` passes, as endings are compared in lower case. `a/b.png` fails on the slash and
  // `.png` on its leading dot. An empty name gets past this line but matches no ending.
  if (name.size() > longestName || name.starts_with('.') || !std::ranges::all_of(name, isNameCharacter)) return false;
  const std::string lower = engine::lowerCase(name);
  return std::ranges::any_of(imageEndings, [&lower](std::string_view ending) { return lower.ends_with(ending); });
}

std::optional<engine::ImageFile> downloadedFile(std::string_view filename, std::optional<engine::Size> size,
                                                const DownloadLimits& limits) {
  if (!isPlainImageName(filename)) return std::nullopt;
  return engine::ImageFile{.path = std::string{filename},
                           .options = {.size = size,
                                       .folder = engine::Folder::Documents,
                                       .maxBytes = limits.maxBytes,
                                       .maxPixels = limits.maxPixels}};
}

engine::FrameRef loadDownloaded(shell::Context& context, std::string_view filename, std::optional<engine::Size> size,
                                const DownloadLimits& limits) {
  const std::optional<engine::ImageFile> file = downloadedFile(filename, size, limits);
  // A refused name gives a null frame, so callers must be ready for one.
  return file ? context.engine.images.load(*file) : nullptr;
}

Download::Download(shell::Context& context, std::string url, std::string filename, std::function<void(bool)> onDone,
                   const DownloadLimits& limits) {
  if (!isPlainImageName(filename)) {
    context.log.force("DOWNLOAD >> refused: not a plain image name");
    // Reported from a timer, so that `onDone` does not run while the constructor is still at work.
    refusal = context.clock.after(1ms, [onDone = std::move(onDone)] { onDone(false); });
    return;
  }
  // The handler copies `limits`, whose reference may be gone when the answer arrives, but holds
  // `context` by reference, so the context must outlive the request.
  request = context.engine.ports.http.send({.url = std::move(url), .timeout = timeout, .maxBytes = limits.maxBytes},
                                           [&context, filename = std::move(filename), onDone = std::move(onDone),
                                            limits](const engine::HttpResponse& answer) {
                                             const std::optional<std::string> problem =
                                                 store(context.engine.ports, answer, filename, limits);
                                             if (problem)
                                               context.log.force("DOWNLOAD >> {} failed: {}", filename, *problem);
                                             onDone(!problem);
                                           });
}

}  // namespace zumbalo::ui
