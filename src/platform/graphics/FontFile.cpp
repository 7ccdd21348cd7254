/*
 * Measures and draws the characters of one font through SDL_ttf. The file is read once, and two
 * handles are opened over that memory: the ruler stays at one size and answers the measures in
 * ems, while the brush takes the size of each raster. SDL_ttf goes on reading from the memory
 * while a font is open, so `bytes` must outlive both handles, which the order of the members
 * ensures.
 */
#include "platform/graphics/FontFile.h"

#include <stdexcept>

namespace zumbalo::platform {
namespace {

// An advance of 523 pixels at this size is 0.523 em.
constexpr int rulerSize = 1000;
/// Clear pixels around the ink, as far as a minifying sample reaches.
constexpr int margin = 2;

struct Metrics {
  int left = 0;
  int top = 0;  ///< Upward from the baseline.
  int advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t character) {
  Metrics metrics;
  TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
  return metrics;
}

/// Takes what SDL_ttf calls a shaded surface, whose palette indices are the coverage.
std::uint8_t coverage(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// The smallest box around the pixels with any coverage. Without ink, `low` stays at the surface's
// size and `high` at -1, so a surface 20 wide gives a width of -20, which `rasterise` takes as
// nothing to draw.
SDL_Rect inkOf(const SDL_Surface& surface) {
  SDL_Point low{surface.w, surface.h};
  SDL_Point high{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (coverage(surface, x, y) == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), y};
    }
  }
  return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

}  // namespace

FontFile::FontFile(const engine::Files& files, std::string_view path)
    : bytes(files.read(engine::Folder::Resources, path, engine::Files::defaultMaxBytes).bytes),
      ruler(open(path)),
      brush(open(path)) {}

FontFile::Font FontFile::open(std::string_view path) const {
  Font font{TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, rulerSize)};
  if (!font) throw std::runtime_error{"the resources lack the font " + std::string{path}};
  // Hinting would fit the outlines to the pixel grid of one size, and measures taken with the
  // ruler would then suit the brush's sizes less well.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

bool FontFile::has(char32_t character) const { return TTF_GlyphIsProvided32(ruler.get(), character) != 0; }

double FontFile::advance(char32_t character) const {
  return metricsOf(ruler.get(), character).advance / double{rulerSize};
}

double FontFile::capHeight() const { return metricsOf(ruler.get(), U'H').top / double{rulerSize}; }

double FontFile::kerning(char32_t first, char32_t second) const {
  if (!has(first) || !has(second)) return 0;
  return TTF_GetFontKerningSizeGlyphs32(ruler.get(), first, second) / double{rulerSize};
}

std::optional<FontFile::Raster> FontFile::rasterise(char32_t character, int emPixels) {
  // The brush was opened at `rulerSize` while `brushSize` began at 0, so the first raster sets the
  // size too.
  if (emPixels != brushSize) TTF_SetFontSize(brush.get(), brushSize = emPixels);
  const Surface line{TTF_RenderGlyph32_Shaded(brush.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255})};
  if (!line) return std::nullopt;
  const SDL_Rect ink = inkOf(*line);
  if (ink.w <= 0) return std::nullopt;

  Pixels pixels{ink.w + 2 * margin, ink.h + 2 * margin};
  for (int y = 0; y < ink.h; ++y) {
    const std::span<engine::PackedColor> row = pixels.row(y + margin).subspan(margin);
    for (int x = 0; x < ink.w; ++x) row[x].fill(coverage(*line, ink.x + x, ink.y + y));
  }
  // The line grows leftward and upward to hold ink that lies there.
  const Metrics metrics = metricsOf(brush.get(), character);
  // Where the pen stands in the rendered surface. With a left of -3 it is 3 pixels in, and ink
  // from column 0 gets an x offset of 0 - 2 - 3 = -5.
  const SDL_Point pen{std::max(-metrics.left, 0), std::max(TTF_FontAscent(brush.get()), metrics.top)};
  return Raster{std::move(pixels),
                {static_cast<double>(ink.x - margin - pen.x), static_cast<double>(ink.y - margin - pen.y)}};
}

}  // namespace zumbalo::platform
