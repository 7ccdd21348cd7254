#include "platform/graphics/GlyphAtlas.h"

#include <algorithm>

namespace zumbalo::platform {
namespace {

/// Clear pixels around each picture, so that no sample meets its neighbour or a part of the page never painted.
constexpr int gutter = 2;
/// Shelves come in multiples of this height, so that glyphs of nearly one height share them.
constexpr int shelfStep = 8;

}  // namespace

engine::Glyph GlyphAtlas::add(const Pixels& picture) {
  Pixels cell{picture.width() + 2 * gutter, picture.height() + 2 * gutter};
  for (int y = 0; y < picture.height(); ++y) std::ranges::copy(picture.row(y), cell.row(y + gutter).begin() + gutter);

  Shelf& shelf = shelfFor(cell.width(), cell.height());
  const int left = shelf.used;
  shelf.used += cell.width();
  shelf.page->paint(left, shelf.top, std::move(cell));

  constexpr double texel = 1.0 / pageSide;
  return {.texture = shelf.page,
          .uv = engine::Bounds::at({(left + gutter) * texel, (shelf.top + gutter) * texel},
                                   {picture.width() * texel, picture.height() * texel})};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
  const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
  const auto found = std::ranges::find_if(
      shelves, [=](const Shelf& shelf) { return shelf.height == shelfHeight && shelf.used + width <= pageSide; });
  if (found != shelves.end()) return *found;

  int top = shelves.empty() ? pageSide : shelves.back().top + shelves.back().height;
  if (top + shelfHeight > pageSide) {
    pages.push_back(textures.blank(pageSide, pageSide));
    top = 0;
  }
  return shelves.emplace_back(Shelf{pages.back().get(), top, shelfHeight});
}

}  // namespace zumbalo::platform
