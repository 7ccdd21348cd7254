#pragma once

#include <vector>

#include "engine/ports/Fonts.h"
#include "platform/graphics/GlTextures.h"

namespace zumbalo::platform {

/// The textures that hold the glyphs of every face, filled shelf by shelf as characters are first asked for.
class GlyphAtlas {
public:
  static constexpr int pageSide = 1024;

  explicit GlyphAtlas(GlTextures& maker) : textures(maker) {}

  /// Gives a glyph with only its texture and its place on it. The picture must be smaller than a page.
  engine::Glyph add(const Pixels& picture);

private:
  struct Shelf {
    GlTexture* page;
    int top;
    int height;
    int used = 0;
  };

  Shelf& shelfFor(int width, int height);

  GlTextures& textures;
  std::vector<std::shared_ptr<GlTexture>> pages;
  std::vector<Shelf> shelves;
};

}  // namespace zumbalo::platform
