/*
 * Turns picture files into frames that share their decoded textures. A load tries file names from
 * the screen's scale down to the plain one. For each name it first looks for a texture still in
 * use, and otherwise reads the bytes, checks the header against the limits and decodes. Sizes come
 * out in content units whichever file was taken. Measuring walks the same names and checks but
 * stops short of decoding, so the two paths must change together.
 */
#include "engine/Images.h"

#include "engine/Screen.h"

namespace zumbalo::engine {

Images::Images(const Files& folders, Textures& decoder, int screenImageScale)
    : files(folders), textures(decoder), imageScale(screenImageScale) {}

FrameRef Images::load(std::string_view path, const ImageOptions& options) {
  const Variant variant = bestVariant(path, options);
  if (!variant.texture) return nullptr;
  const Size pixels = variant.texture->size();
  // A 200 by 100 picture found at scale 2 counts as 100 by 50, so the choice of file does not
  // change the layout.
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

  // Rectangles are in the plain file's pixels, and as fractions they fit the larger files too: 128
  // on a sheet 512 wide is 0.25 in each.
  const Transform toFractions{.a = 1 / sheetSize.width, .d = 1 / sheetSize.height};
  std::vector<FrameRef> sheet;
  for (const SheetFrame& frame : frames) {
    const Bounds piece = Bounds::at({}, {frame.rectangle.width(), frame.rectangle.height()});
    const Bounds whole = frame.source.value_or(piece);
    // The box is the trimmed piece, placed about the middle of the whole picture. With a piece 40
    // wide and a whole from -4 to 46, the centre is 21 and the box runs from -21 to 19.
    sheet.push_back(std::make_shared<const Frame>(Frame{.name = frame.name,
                                                        .texture = variant.texture,
                                                        .uv = toFractions(frame.rectangle),
                                                        .size = {whole.width(), whole.height()},
                                                        .box = piece.movedBy(whole.centre() * -1)}));
  }
  return sheet;
}

std::optional<Size> Images::measure(const ImageFile& file) const {
  for (const auto& [name, scale] : variantsOf(file.path, file.options.folder)) {
    if (const std::optional<Size> pixels = pixelsOf(name, file.options)) {
      return file.options.size.value_or(Size{pixels->width / scale, pixels->height / scale});
    }
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, int>> Images::variantsOf(std::string_view path, Folder folder) const {
  const std::size_t extension = std::min(path.rfind('.'), path.size());
  std::vector<std::pair<std::string, int>> variants;
  for (int scale = folder == Folder::Resources ? imageScale : 1; scale >= 1; scale /= 2) {
    variants.emplace_back(std::string{path}.insert(extension, imageSuffixFor(scale)), scale);
  }
  return variants;
}

Images::Variant Images::bestVariant(std::string_view path, const ImageOptions& options) {
  for (auto& [name, scale] : variantsOf(path, options.folder)) {
    if (auto found = texture(name, options)) return {std::move(found), scale};
  }
  return {};
}

namespace {

bool isTooLarge(Size pixels, const ImageOptions& options) { return pixels.width * pixels.height > options.maxPixels; }

}  // namespace

std::shared_ptr<const Texture> Images::texture(const std::string& path, const ImageOptions& options) {
  if (std::shared_ptr<const Texture> known = alive(path, options.folder)) {
    // The texture may have been loaded under a looser limit than this caller's.
    return isTooLarge(known->size(), options) ? nullptr : known;
  }
  const std::optional<std::string> bytes = pictureBytes(path, options);
  if (!bytes) return nullptr;
  std::shared_ptr<const Texture> decoded = textures.decode(*bytes);
  // Held weakly, so that the map keeps no texture alive. Once its last holder lets go, the next
  // load reads the file again.
  loaded[{options.folder, path}] = decoded;
  return decoded;
}

std::optional<Size> Images::pixelsOf(const std::string& path, const ImageOptions& options) const {
  if (const std::shared_ptr<const Texture> known = alive(path, options.folder)) {
    return isTooLarge(known->size(), options) ? std::nullopt : std::optional{known->size()};
  }
  const std::optional<std::string> bytes = pictureBytes(path, options);
  return bytes ? textures.measure(*bytes) : std::nullopt;
}

std::shared_ptr<const Texture> Images::alive(const std::string& path, Folder folder) const {
  const auto known = loaded.find({folder, path});
  return known != loaded.end() ? known->second.lock() : nullptr;
}

std::optional<std::string> Images::pictureBytes(const std::string& path, const ImageOptions& options) const {
  FileContent file = files.read(options.folder, path, options.maxBytes);
  if (file.error) return std::nullopt;
  const std::optional<Size> pixels = textures.measure(file.bytes);
  if (!pixels || isTooLarge(*pixels, options)) return std::nullopt;
  // Moved by hand, since returning a member would copy the bytes.
  return std::move(file.bytes);
}

}  // namespace zumbalo::engine
