#pragma once

#include <vector>

#include "platform/graphics/GlTexture.h"

namespace zumbalo::platform {

/// Makes every texture, and knows how much memory those that are alive take.
class GlTextures : public engine::Textures {
public:
  explicit GlTextures(Upload when) : upload(when) {}

  std::shared_ptr<const engine::Texture> decode(std::string_view bytes) override;
  std::optional<engine::Size> measure(std::string_view bytes) const override;
  std::size_t bytesInUse() const override;

  /// What it shows is undefined until it is painted.
  std::shared_ptr<GlTexture> blank(int width, int height);

private:
  Upload upload;
  std::vector<std::weak_ptr<const GlTexture>> made;
};

}  // namespace zumbalo::platform
