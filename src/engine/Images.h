#pragma once

#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ports/Files.h"
#include "engine/scene/Frame.h"

namespace zumbalo::engine {

struct ImageOptions {
  std::optional<Size> size;  ///< In content units. Unset: the size of the plain file in pixels.
  /// Only the resources have "@2x" and "@4x" files. A file among the documents is read as it is named, since "ann@2x"
  /// there may be a picture of its own.
  Folder folder = Folder::Resources;
  std::size_t maxBytes = Files::defaultMaxBytes;  ///< A longer file is no image.
  /// A picture of more pixels is no image. It is refused by its header, before it takes the memory.
  double maxPixels = std::numeric_limits<double>::infinity();
};

/// A picture file, and how it is to be read.
struct ImageFile {
  std::string path;
  ImageOptions options;
};

/// Where a frame lies on its sheet, in pixels of the plain file.
struct SheetFrame {
  std::string name;
  Bounds rectangle;
  /// A trimmed frame's whole picture, from the rectangle's own top left corner.
  std::optional<Bounds> source;
};

/// Loads pictures from files, taking the "@2x" or "@4x" resource where the screen calls for it and there is one.
class Images {
public:
  Images(const Files& folders, Textures& decoder, int screenImageScale);

  /// Null when there is no such file, or it is no image.
  FrameRef load(std::string_view path, const ImageOptions& options = {});
  FrameRef load(const ImageFile& file) { return load(file.path, file.options); }

  /// The size that `load` would give the picture, read from its file's header alone, so that it costs no pixels.
  /// Nothing when there is no such file or its header is no image's, or tells of too many pixels.
  std::optional<Size> measure(const ImageFile& file) const;

  /// The frames of a sheet among the resources, in the order given. Empty when the image can't be loaded.
  std::vector<FrameRef> loadSheet(std::string_view path, Size sheetSize, std::span<const SheetFrame> frames);

private:
  struct Variant {
    std::shared_ptr<const Texture> texture;
    int scale = 1;
  };

  /// The file for this screen, if it is there, and otherwise the next smaller: each name with its scale.
  std::vector<std::pair<std::string, int>> variantsOf(std::string_view path, Folder folder) const;
  Variant bestVariant(std::string_view path, const ImageOptions& options);
  std::shared_ptr<const Texture> texture(const std::string& path, const ImageOptions& options);
  std::optional<Size> pixelsOf(const std::string& path, const ImageOptions& options) const;
  /// A texture of that file that is still in use somewhere.
  std::shared_ptr<const Texture> alive(const std::string& path, Folder folder) const;
  /// The file's bytes, when its header is a picture's of no more pixels than allowed.
  std::optional<std::string> pictureBytes(const std::string& path, const ImageOptions& options) const;

  const Files& files;
  Textures& textures;
  int imageScale;
  /// Those that are still in use somewhere are not decoded again.
  std::map<std::pair<Folder, std::string>, std::weak_ptr<const Texture>> loaded;
};

}  // namespace zumbalo::engine
