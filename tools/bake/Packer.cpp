#include "bake/Packer.h"

namespace zumbalo::bake {

Packer::Packer(int width, int height, int gap) : gap(gap), skyline(width) {
  // Each rectangle brings the gap to its left and above it; the page keeps back the last one.
  stbrp_init_target(&context, width - gap, height - gap, skyline.data(), width);
  stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
}

std::vector<bool> Packer::place(const std::vector<Rect*>& rects) {
  std::vector<stbrp_rect> padded;
  padded.reserve(rects.size());
  for (const Rect* rect : rects) padded.push_back({.w = rect->width + gap, .h = rect->height + gap});
  if (!padded.empty()) stbrp_pack_rects(&context, padded.data(), static_cast<int>(padded.size()));

  std::vector<bool> placed(rects.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (!padded[i].was_packed) continue;
    placed[i] = true;
    rects[i]->x = padded[i].x + gap;
    rects[i]->y = padded[i].y + gap;
  }
  return placed;
}

}  // namespace zumbalo::bake
