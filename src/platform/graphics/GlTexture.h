#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ports/Textures.h"
#include "platform/graphics/Pixels.h"

namespace zumbalo::platform {

/// When pixels go to the graphics card.
enum class Upload {
  AtOnce,     ///< So that no frame waits for them. It takes a GL context from the start.
  WhenDrawn,  ///< So that a run that draws nothing needs no GL at all.
};

/// A texture in OpenGL. It keeps no pixels that it has uploaded, and must die before the context does.
class GlTexture : public engine::Texture {
public:
  using Source = std::function<std::optional<Pixels>()>;

  GlTexture(int pixelWidth, int pixelHeight, Upload when) : width(pixelWidth), height(pixelHeight), upload(when) {}
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  engine::Size size() const override { return {static_cast<double>(width), static_cast<double>(height)}; }

  /// Puts a picture on it with its top left corner at (x, y). The source is asked when the upload is due.
  void paint(int x, int y, Source source);
  void paint(int x, int y, Pixels pixels);

  /// Makes it the texture of the active unit.
  void bind() const;

private:
  struct Patch {
    int x;
    int y;
    Source source;
  };

  int width;
  int height;
  Upload upload;
  mutable unsigned name = 0;
  mutable std::vector<Patch> waiting;
};

}  // namespace zumbalo::platform
