/*
 * Packs rectangles onto one page with stb_rect_pack. The context remembers what earlier calls
 * placed, so successive calls fill the same page. For a sideways strategy the page and the
 * rectangles go in with their axes swapped, and the positions are swapped back.
 */
#include "bake/Packer.h"

#include <utility>

namespace zumbalo::bake {

Packer::Packer(int width, int height, int gap, Strategy strategy) : gap(gap), sideways(strategy.sideways) {
  if (sideways) std::swap(width, height);
  // One node per unit of width, without which stb may round widths up. The context keeps pointing
  // into this vector, so it must not be resized later.
  skyline.resize(width);
  // Each rectangle brings the gap to its left and above it; the page keeps back the last one.
  stbrp_init_target(&context, width - gap, height - gap, skyline.data(), width);
  stbrp_setup_heuristic(
      &context, strategy.bestFit ? STBRP_HEURISTIC_Skyline_BF_sortHeight : STBRP_HEURISTIC_Skyline_BL_sortHeight);
}

std::vector<bool> Packer::place(const std::vector<Rect*>& rects) {
  std::vector<stbrp_rect> padded;
  padded.reserve(rects.size());
  for (const Rect* rect : rects) {
    padded.push_back({.w = rect->width + gap, .h = rect->height + gap});
    if (sideways) std::swap(padded.back().w, padded.back().h);
  }
  if (!padded.empty()) stbrp_pack_rects(&context, padded.data(), static_cast<int>(padded.size()));

  std::vector<bool> placed(rects.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!padded[i].was_packed) continue;
    placed[i] = true;
    if (sideways) std::swap(padded[i].x, padded[i].y);
    // With a gap of 2, a padded rectangle packed at 0, 0 puts its content at 2, 2.
    rects[i]->x = padded[i].x + gap;
    rects[i]->y = padded[i].y + gap;
  }
  return placed;
}

}  // namespace zumbalo::bake
