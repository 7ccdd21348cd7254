/*
 * Queues painted pictures until `bind` makes the GL texture, on its first call, and uploads them
 * in the order they were painted, so a later one covers an earlier one. With `Upload::AtOnce` each
 * `paint` binds right away, which also changes the texture bound to the active unit.
 */
#include "platform/graphics/GlTexture.h"

#include <utility>

#include <GLES2/gl2.h>

namespace zumbalo::platform {
namespace {

GLuint makeTexture(int width, int height) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default filter wants mipmaps, which are not made here, and plain OpenGL ES 2 needs clamped
  // edges for sides that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return name;
}

}  // namespace

GlTexture::~GlTexture() {
  if (name != 0) glDeleteTextures(1, &name);
}

void GlTexture::paint(int x, int y, Source source) {
  waiting.push_back({x, y, std::move(source)});
  if (upload == Upload::AtOnce) bind();
}

void GlTexture::paint(int x, int y, Pixels pixels) {
  // A std::function must be copyable, so the pixels sit behind a shared pointer. They are moved
  // out, so this source can give them once.
  paint(x, y, [kept = std::make_shared<Pixels>(std::move(pixels))] { return std::optional{std::move(*kept)}; });
}

void GlTexture::bind() const {
  if (name == 0) name = makeTexture(width, height);
  glBindTexture(GL_TEXTURE_2D, name);
  for (const Patch& patch : std::exchange(waiting, {})) {
    if (const std::optional<Pixels> pixels = patch.source()) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, pixels->width(), pixels->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels->data());
    }
  }
}

}  // namespace zumbalo::platform
