/*
 * Turns image files into textures and adds up the memory of those still alive. `decode` checks the
 * header first, then either decodes the picture or leaves that to the first bind. Its textures
 * come from `blank`, which notes them in `made` by weak pointers, so that counting keeps none of
 * them alive.
 */
#include "platform/graphics/GlTextures.h"

#include <string>

#include <GLES2/gl2.h>

#include "platform/graphics/ImageFile.h"

namespace zumbalo::platform {
namespace {

constexpr std::string_view endOfPng = "IEND\xAE\x42\x60\x82";

// Needs a GL context, so `decode` asks it with `Upload::AtOnce` alone.
bool fitsTheCard(const ImageHeader& header) {
  GLint longestSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
  return std::max(header.width, header.height) <= longestSide;
}

}  // namespace

std::shared_ptr<const engine::Texture> GlTextures::decode(std::string_view bytes) {
  const std::optional<ImageHeader> header = readImageHeader(bytes);
  if (!header || (upload == Upload::AtOnce && !fitsTheCard(*header))) return nullptr;

  // Where nothing may ever be drawn, a PNG file that is there to its end is taken on trust until then.
  if (upload == Upload::WhenDrawn && bytes.ends_with(endOfPng)) {
    std::shared_ptr<GlTexture> texture = blank(header->width, header->height);
    // The lambda keeps its own copy of the file, since `bytes` is a view that need not outlive
    // this call.
    texture->paint(0, 0, [file = std::string{bytes}] { return decodeImage(file); });
    return texture;
  }

  std::optional<Pixels> pixels = decodeImage(bytes);
  if (!pixels) return nullptr;
  std::shared_ptr<GlTexture> texture = blank(pixels->width(), pixels->height());
  texture->paint(0, 0, std::move(*pixels));
  return texture;
}

std::optional<engine::Size> GlTextures::measure(std::string_view bytes) const {
  const std::optional<ImageHeader> header = readImageHeader(bytes);
  if (!header) return std::nullopt;
  return engine::Size{static_cast<double>(header->width), static_cast<double>(header->height)};
}

std::size_t GlTextures::bytesInUse() const {
  double pixels = 0;
  for (const auto& entry : made) {
    if (const auto texture = entry.lock()) pixels += texture->size().width * texture->size().height;
  }
  // A texture of 256 by 256 counts as 262144 bytes, whether or not it has been uploaded yet.
  return static_cast<std::size_t>(pixels) * sizeof(engine::PackedColor);
}

std::shared_ptr<GlTexture> GlTextures::blank(int width, int height) {
  // Without this, `made` would keep an entry for each texture that has died.
  std::erase_if(made, [](const auto& entry) { return entry.expired(); });
  auto texture = std::make_shared<GlTexture>(width, height, upload);
  made.emplace_back(texture);
  return texture;
}

}  // namespace zumbalo::platform
