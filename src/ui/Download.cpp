#include "ui/Download.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Ascii.h"
#include "shell/Context.h"

namespace zumbalo::ui {
namespace {

constexpr std::size_t longestName = 120;
constexpr std::size_t maxImageBytes = 8 << 20;
constexpr double maxImagePixels = 4096 * 2048;  // A small file can hold a picture that fills the memory.
constexpr auto timeout = 7000ms;
constexpr int statusOk = 200;
constexpr std::array<std::string_view, 4> imageEndings{".png", ".jpg", ".jpeg", ".gif"};

bool isNameCharacter(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) != 0 ||
         std::string_view{"-_.@+ "}.find(character) != std::string_view::npos;
}

/// Tells what went wrong, if anything did.
std::optional<std::string> store(const engine::Ports& ports, const engine::HttpResponse& answer,
                                 const std::string& filename) {
  if (answer.isError) return answer.error;
  if (answer.status != statusOk) return fmt::format("status {}", answer.status);
  const auto picture = ports.textures.decode(answer.body);
  if (!picture) return "no picture";
  if (picture->size().width * picture->size().height > maxImagePixels) return "the picture is too large";
  if (auto error = ports.files.write(filename, answer.body)) return std::move(error->message);
  return std::nullopt;
}

}  // namespace

bool isPlainImageName(std::string_view name) {
  if (name.size() > longestName || name.starts_with('.') || !std::ranges::all_of(name, isNameCharacter)) return false;
  const std::string lower = engine::lowerCase(name);
  return std::ranges::any_of(imageEndings, [&lower](std::string_view ending) { return lower.ends_with(ending); });
}

engine::FrameRef loadDownloaded(shell::Context& context, std::string_view filename, std::optional<engine::Size> size) {
  if (!isPlainImageName(filename)) return nullptr;
  return context.engine.images.load(filename, {.size = size, .folder = engine::Folder::Documents});
}

Download::Download(shell::Context& context, std::string url, std::string filename, std::function<void(bool)> onDone) {
  if (!isPlainImageName(filename)) {
    context.log.force("DOWNLOAD >> refused: not a plain image name");
    refusal = context.clock.after(1ms, [onDone = std::move(onDone)] { onDone(false); });
    return;
  }
  request = context.engine.ports.http.send(
      {.url = std::move(url), .timeout = timeout, .maxBytes = maxImageBytes},
      [&context, filename = std::move(filename), onDone = std::move(onDone)](const engine::HttpResponse& answer) {
        const std::optional<std::string> problem = store(context.engine.ports, answer, filename);
        if (problem) context.log.force("DOWNLOAD >> {} failed: {}", filename, *problem);
        onDone(!problem);
      });
}

}  // namespace zumbalo::ui
