#pragma once

#include <map>

#include "engine/ports/Fonts.h"
#include "platform/graphics/FontFile.h"
#include "platform/graphics/GlyphAtlas.h"

namespace zumbalo::platform {

/// The game's three scalable fonts, drawn sharp for one screen.
class TrueTypeFonts : public engine::Fonts {
public:
  /// Throws std::runtime_error when the resources lack one of them.
  TrueTypeFonts(const engine::Files& files, GlTextures& textures, double screenPixelsPerUnit);

  engine::Typeface& face(std::string_view name, double size) override;

private:
  FontFile display;
  FontFile heavy;
  FontFile regular;
  GlyphAtlas atlas;
  double pixelsPerUnit;
  std::map<std::pair<FontFile*, double>, std::unique_ptr<engine::Typeface>> faces;
};

}  // namespace zumbalo::platform
