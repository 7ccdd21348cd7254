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

  /// The frames of a sheet among the resources, in the order given. Empty when the image can't be loaded.
  std::vector<FrameRef> loadSheet(std::string_view path, Size sheetSize, std::span<const SheetFrame> frames);

private:
  struct Variant {
    std::shared_ptr<const Texture> texture;
    int scale = 1;
  };

  Variant bestVariant(std::string_view path, const ImageOptions& options);
  std::shared_ptr<const Texture> texture(const std::string& path, const ImageOptions& options);

  const Files& files;
  Textures& textures;
  int imageScale;
  /// Those that are still in use somewhere are not decoded again.
  std::map<std::pair<Folder, std::string>, std::weak_ptr<const Texture>> loaded;
};

}  // namespace zumbalo::engine
