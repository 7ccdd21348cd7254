#include "engine/Images.h"

#include "engine/Screen.h"

namespace zumbalo::engine {

Images::Images(const Files& folders, Textures& decoder, int screenImageScale)
    : files(folders), textures(decoder), imageScale(screenImageScale) {}

FrameRef Images::load(std::string_view path, const ImageOptions& options) {
  const Variant variant = bestVariant(path, options.folder);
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
  const Variant variant = bestVariant(path, Folder::Resources);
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

Images::Variant Images::bestVariant(std::string_view path, Folder folder) {
  const std::size_t extension = std::min(path.rfind('.'), path.size());
  for (int scale = imageScale; scale >= 1; scale /= 2) {
    const std::string name = std::string{path}.insert(extension, imageSuffixFor(scale));
    if (auto found = texture(name, folder)) return {std::move(found), scale};
  }
  return {};
}

std::shared_ptr<const Texture> Images::texture(const std::string& path, Folder folder) {
  if (const auto known = loaded.find({folder, path}); known != loaded.end() && !known->second.expired()) {
    return known->second.lock();
  }
  const FileContent file = files.read(folder, path, Files::defaultMaxBytes);
  if (file.error) return nullptr;
  std::shared_ptr<const Texture> decoded = textures.decode(file.bytes);
  loaded[{folder, path}] = decoded;
  return decoded;
}

}  // namespace zumbalo::engine
