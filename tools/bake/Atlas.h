#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/Job.h"
#include "bake/Picture.h"

namespace zumbalo::bake {

/// How the frames of one load name are laid out: an entry of art/atlases.json.
struct AtlasSettings {
  std::string name;
  /// Inside the resources folder.
  std::string folder = "Sprites";
  int width = 0;
  int height = 0;
  /// Pages count from 1 and there are as many as it takes; otherwise there is one, without a number.
  bool numbered = false;
  /// Only the visible part of each picture is kept.
  bool trimmed = false;
  /// Frames state their picture's size even where it is their rectangle's, those in `withoutSourceFields` apart.
  bool sourceFields = false;
  std::vector<std::string> withoutSourceFields;
  /// Frames whose rectangle is larger than the even cover of their picture, by name: its width and height.
  std::map<std::string, std::array<int, 2>> rectangles;
  /// Frame folders that are drawn together, and so are packed before the rest, onto as few pages as can be.
  std::vector<std::string> packFirst;
  /// An atlas that is never loaded with this one, and so may use the same frame names.
  std::string alternativeTo;
};

std::vector<AtlasSettings> readAtlasSettings(const fs::path& file);

/// Packs the frames, and writes each page's images and frame table.
Job atlasJob(const AtlasSettings& settings, std::vector<Picture> frames);

}  // namespace zumbalo::bake
