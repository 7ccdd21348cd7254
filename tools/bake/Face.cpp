/*
 * Reads a font with stb_truetype and gives its glyphs as SVG path data and advances, both scaled
 * from font units to pixels by the one factor set in the constructor.
 */
#include "bake/Face.h"

#include <span>

#include <fmt/format.h>

namespace zumbalo::bake {

// `font` keeps pointing into `bytes`, which must therefore stay unchanged as long as the face
// lives. Only a font at offset 0 is accepted, which leaves out collections.
Face::Face(const fs::path& file, double size) : bytes(readFile(file)) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.empty() || stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(&font, data, 0)) {
    throw FileError(file, "not a font");
  }
  scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(size));
}

std::string Face::outline(char character) const {
  const int glyph = stbtt_FindGlyphIndex(&font, character);
  // Glyph 0 is the one that stands for missing characters.
  if (glyph == 0) throw std::runtime_error(fmt::format("the face has no '{}'", character));

  // Font coordinates run upwards and SVG's downwards, hence the minus.
  const auto point = [this](int x, int y) { return fmt::format("{:.2f} {:.2f} ", x * scale, -y * scale); };
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&font, glyph, &vertices);
  std::string path;
  for (const stbtt_vertex& vertex : std::span(vertices, count)) {
    switch (vertex.type) {
      case STBTT_vmove: path += 'M'; break;
      case STBTT_vline: path += 'L'; break;
      // Control points go before the end point, which is added after the switch for each type.
      case STBTT_vcurve: path += 'Q' + point(vertex.cx, vertex.cy); break;
      default: path += 'C' + point(vertex.cx, vertex.cy) + point(vertex.cx1, vertex.cy1);
    }
    path += point(vertex.x, vertex.y);
  }
  stbtt_FreeShape(&font, vertices);
  return path;
}

double Face::advance(char character) const {
  int width = 0;
  stbtt_GetCodepointHMetrics(&font, character, &width, nullptr);
  return width * scale;
}

}  // namespace zumbalo::bake
