/*
 * Uploads a frame's vertices and indices once, then goes through its batches in order and sets the
 * scissor box, textures, vertex offsets and shader for each. A batch whose triangles want
 * different shaders is split into runs. The constructor binds the two buffers and sets the
 * blending, and drawing relies on that state staying in place. So the same GL context must be
 * current from construction to destruction.
 */
#include "platform/graphics/Renderer.h"

#include <cstddef>

#include <GLES2/gl2.h>

#include "engine/Screen.h"
#include "platform/graphics/GlTexture.h"

namespace zumbalo::platform {
namespace {

using engine::Batch;
using engine::Bounds;
using engine::DrawList;
using engine::Transform;
using engine::Vertex;

/// Texels to a pixel, each way, above which plain filtering begins to skip some.
constexpr double minifiedAbove = 1.5;
constexpr std::size_t cornersOfTriangle = 3;

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer, hence
// the cast.
const void* bufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Indices count from their batch's first vertex, and ES 2 can't add a base to them when it draws.
// The start of the attributes moves instead: with `firstVertex` 100, index 2 reads vertex 102.
void pointAttributesAt(std::size_t firstVertex) {
  const auto field = [=](std::size_t offset) { return bufferOffset(firstVertex * sizeof(Vertex) + offset); };
  glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, x)));
  glVertexAttribPointer(Shader::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, u)));
  glVertexAttribPointer(Shader::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
}

/// Takes pixels from the top left; GL counts them from the bottom.
void scissor(const Bounds& box, engine::Size surface) {
  const auto whole = [](double pixels) { return static_cast<GLint>(std::lround(pixels)); };
  // Edges are rounded before they are subtracted, so boxes that share an edge still meet exactly.
  // From 10.4 to 20.6 gives 10 to 21, so a width of 11, where rounding the width itself would give
  // 10.
  glScissor(whole(box.left), whole(surface.height) - whole(box.bottom), whole(box.right) - whole(box.left),
            whole(box.bottom) - whole(box.top));
}

void bind(const engine::Texture* texture, int unit) {
  // The unit keeps its former texture, which does no harm: the shader chosen for a null texture or
  // mask doesn't sample that unit.
  if (texture == nullptr) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  static_cast<const GlTexture*>(texture)->bind();
}

/// What the triangle that starts at an index needs, from its area on the texture and on the screen.
Fill fillOf(const DrawList& list, const Batch& batch, std::size_t index) {
  if (batch.texture == nullptr) return Fill::Plain;
  const auto corner = [&](std::size_t i) { return list.vertices()[batch.firstVertex + list.indices()[index + i]]; };
  const Vertex a = corner(0);
  const Vertex b = corner(1);
  const Vertex c = corner(2);
  const engine::Size size = batch.texture->size();
  // Both cross products give twice a triangle's area, so the factor cancels out. Half of a 64 by
  // 64 texture gives 4096. Drawn 32 units wide and high it gives 1024 units, and at one pixel a
  // unit the bound is 1024 * 1.5 * 1.5 = 2304, so it is minified. At two pixels a unit the bound
  // is 9216, and one sample is enough.
  const double texels = std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * size.width * size.height;
  const double units = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  const double limit = minifiedAbove * list.pixelsPerUnit();
  return texels > units * limit * limit ? Fill::Minified : Fill::Textured;
}

}  // namespace

Renderer::Renderer() {
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  for (const GLuint attribute : {Shader::Position, Shader::Uv, Shader::Color}) glEnableVertexAttribArray(attribute);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Colours are premultiplied by their alpha, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() { glDeleteBuffers(buffers.size(), buffers.data()); }

void Renderer::draw(const DrawList& list, engine::Size surface) {
  glViewport(0, 0, static_cast<GLsizei>(surface.width), static_cast<GLsizei>(surface.height));
  // A clear obeys the scissor test. Left on, it would clear only the last box of the frame before.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.vertices())), list.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(list.indices())), list.indices().data(),
               GL_STREAM_DRAW);

  const Bounds area = engine::letterbox(list.content(), surface);
  // One scale serves both axes, so the letterboxed area must keep the content's proportions.
  const double scale = area.width() / list.content().width;
  const Transform contentToPixels{.a = scale, .d = scale, .tx = area.left, .ty = area.top};
  // Clip space runs from -1 to 1 with y upwards: on a surface 800 wide, x 0, 400 and 800 become
  // -1, 0 and 1, while y 0 becomes 1 at the top.
  const Transform pixelsToClip{.a = 2 / surface.width, .d = -2 / surface.height, .tx = -1, .ty = 1};
  for (const Batch& batch : list.batches()) {
    scissor(contentToPixels(batch.clipping.window), surface);
    drawBatch(list, batch, pixelsToClip * contentToPixels);
  }
}

void Renderer::drawBatch(const DrawList& list, const Batch& batch, const Transform& contentToClip) {
  bind(batch.clipping.mask, Shader::maskUnit);
  bind(batch.texture, Shader::pictureUnit);
  pointAttributesAt(batch.firstVertex);
  const Shader::Settings settings{.contentToClip = contentToClip,
                                  .contentToMask = batch.clipping.contentToMask,
                                  .picturePixels = batch.texture != nullptr ? batch.texture->size() : engine::Size{}};

  const std::size_t end = batch.firstIndex + batch.indexCount;
  // Blending depends on order, so only neighbouring triangles share a call: fills A, A, B, A take
  // three draws. `next` starts on the triangle that set the fill and so moves on by at least one.
  // `indexCount` must be a multiple of three, or `fillOf` would read past the batch.
  for (std::size_t first = batch.firstIndex, next = first; first < end; first = next) {
    const Fill fill = fillOf(list, batch, first);
    while (next < end && fillOf(list, batch, next) == fill) next += cornersOfTriangle;
    shaderFor(fill, batch.clipping.mask != nullptr).use(settings);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(next - first), GL_UNSIGNED_SHORT,
                   bufferOffset(first * sizeof(std::uint16_t)));
  }
}

Shader& Renderer::shaderFor(Fill fill, bool isMasked) {
  // The fill's enum value is the row, so a new fill needs a larger array. When a shader can't be
  // built its slot stays empty, and the next call tries again.
  std::optional<Shader>& shader = shaders[static_cast<std::size_t>(fill)][isMasked ? 1 : 0];
  return shader ? *shader : shader.emplace(fill, isMasked);
}

}  // namespace zumbalo::platform
