#pragma once

#include <array>
#include <optional>

#include "engine/DrawList.h"
#include "platform/graphics/Shader.h"

namespace zumbalo::platform {

/// Draws a frame with OpenGL ES 2, in the context that is current. Every texture in it must be a `GlTexture`.
class Renderer {
public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Letterboxes the frame in a black surface of so many pixels.
  void draw(const engine::DrawList& list, engine::Size surface);

private:
  Shader& shaderFor(Fill fill, bool isMasked);
  void drawBatch(const engine::DrawList& list, const engine::Batch& batch, const engine::Transform& contentToClip);

  std::array<unsigned, 2> buffers{};
  /// By fill and then by mask. Each is made when first needed, so that the first frame waits for few.
  std::array<std::array<std::optional<Shader>, 2>, 3> shaders;
};

}  // namespace zumbalo::platform
