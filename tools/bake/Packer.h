#pragma once

#include <array>
#include <vector>

#include <stb_rect_pack.h>

#include "bake/Bitmap.h"

namespace zumbalo::bake {

/// Finds places on one page for rectangles, which keep a gap from each other and from the page's edges.
class Packer {
public:
  /// No one way of packing is best for every page.
  struct Strategy {
    bool bestFit;   ///< Wastes the least room, rather than goes lowest.
    bool sideways;  ///< Fills the page from its left edge, rather than from its top.
  };
  static constexpr std::array<Strategy, 4> strategies{{{true, false}, {false, false}, {true, true}, {false, true}}};

  Packer(int width, int height, int gap, Strategy strategy);
  Packer(const Packer&) = delete;
  Packer& operator=(const Packer&) = delete;

  /// Sets `x` and `y` of the rectangles that fit beside those placed before, and says for each whether it did.
  std::vector<bool> place(const std::vector<Rect*>& rects);

private:
  int gap;
  bool sideways;
  std::vector<stbrp_node> skyline;
  stbrp_context context{};
};

}  // namespace zumbalo::bake
