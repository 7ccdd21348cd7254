#pragma once

#include <vector>

#include <stb_rect_pack.h>

#include "bake/Bitmap.h"

namespace zumbalo::bake {

/// Finds places on one page for rectangles, which keep a gap from each other and from the page's edges.
class Packer {
public:
  Packer(int width, int height, int gap);
  Packer(const Packer&) = delete;
  Packer& operator=(const Packer&) = delete;

  /// Sets `x` and `y` of the rectangles that fit beside those placed before, and says for each whether it did.
  std::vector<bool> place(const std::vector<Rect*>& rects);

private:
  int gap;
  std::vector<stbrp_node> skyline;
  stbrp_context context{};
};

}  // namespace zumbalo::bake
