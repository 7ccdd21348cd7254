#pragma once

#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "engine/ports/Files.h"
#include "platform/graphics/Pixels.h"

namespace zumbalo::platform {

/// One TrueType file. Its measures are in ems, so a text is laid out the same on every screen.
class FontFile {
public:
  /// A character in white, cut to its ink and a margin.
  struct Raster {
    Pixels pixels;
    engine::Vec2 offset;  ///< In pixels, from the pen on the baseline to the top left corner.
  };

  /// Throws std::runtime_error when the resources hold no such font.
  FontFile(const engine::Files& files, std::string_view path);

  bool has(char32_t character) const;
  double advance(char32_t character) const;
  double kerning(char32_t first, char32_t second) const;
  double capHeight() const;
  /// Nothing for a character without ink.
  std::optional<Raster> rasterise(char32_t character, int emPixels);

private:
  using Font = Owned<TTF_Font, TTF_CloseFont>;

  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  Font open(std::string_view path) const;

  Library library;
  std::string bytes;
  Font ruler;  ///< Stays at a size so large that its whole pixels are fine measures.
  Font brush;  ///< Takes whichever size is being drawn.
  int brushSize = 0;
};

}  // namespace zumbalo::platform
