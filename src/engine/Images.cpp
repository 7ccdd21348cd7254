#include "engine/Images.h"

#include "engine/Screen.h"

namespace zumbalo::engine {

Images::Images(const Files& folders, Textures& decoder, int screenImageScale)
    : files(folders), textures(decoder), imageScale(screenImageScale) {}

FrameRef Images::load(std::string_view path, const ImageOptions& options) {
  const Variant variant = bestVariant(path, options);
  if (!variant.texture) return nullptr;
  const Size pixels = variant.texture->size();
  const Size size = options.size.value_or(Size{pixels.width / variant.scale, pixels.height / variant.scale});
  return std::make_shared<const Frame>(Frame{.name = std::string{path},
                                             .isWholeFile = true,
                                             .texture = variant.texture,
                                             .size = size,
                                             .box = Bounds::centred(size)});
}

std::vector<FrameRef> Images::loadSheet(std::string_view path, Size sheetSize, std::span<const SheetFrame> frames) {
  const Variant variant = bestVariant(path, {});
  if (!variant.texture) return {};

  const Transform toFractions{.a = 1 / sheetSize.width, .d = 1 / sheetSize.height};
  std::vector<FrameRef> sheet;
  for (const SheetFrame& frame : frames) {
    const Bounds piece = Bounds::at({}, {frame.rectangle.width(), frame.rectangle.height()});
    const Bounds whole = frame.source.value_or(piece);
    sheet.push_back(std::make_shared<const Frame>(Frame{.name = frame.name,
                                                        .texture = variant.texture,
                                                        .uv = toFractions(frame.rectangle),
                                                        .size = {whole.width(), whole.height()},
                                                        .box = piece.movedBy(whole.centre() * -1)}));
  }
  return sheet;
}

Images::Variant Images::bestVariant(std::string_view path, const ImageOptions& options) {
  const std::size_t extension = std::min(path.rfind('.'), path.size());
  const int largest = options.folder == Folder::Resources ? imageScale : 1;
  for (int scale = largest; scale >= 1; scale /= 2) {
    const std::string name = std::string{path}.insert(extension, imageSuffixFor(scale));
    if (auto found = texture(name, options)) return {std::move(found), scale};
  }
  return {};
}

std::shared_ptr<const Texture> Images::texture(const std::string& path, const ImageOptions& options) {
  const auto isTooLarge = [&options](Size pixels) { return pixels.width * pixels.height > options.maxPixels; };
  if (const auto known = loaded.find({options.folder, path}); known != loaded.end() && !known->second.expired()) {
    std::shared_ptr<const Texture> texture = known->second.lock();
    return isTooLarge(texture->size()) ? nullptr : texture;
  }
  const FileContent file = files.read(options.folder, path, options.maxBytes);
  if (file.error) return nullptr;
  const std::optional<Size> pixels = textures.measure(file.bytes);
  if (!pixels || isTooLarge(*pixels)) return nullptr;
  std::shared_ptr<const Texture> decoded = textures.decode(file.bytes);
  loaded[{options.folder, path}] = decoded;
  return decoded;
}

}  // namespace zumbalo::engine
