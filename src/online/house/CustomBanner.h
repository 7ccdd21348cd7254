#pragma once

#include "online/house/ImageDownloader.h"

namespace zumbalo::online {

/// House images as banners: each opens its link when tapped. Whoever asks for them places and shows them as they come,
/// a few at a time.
class CustomBanner : public ImageDownloader {
public:
  explicit CustomBanner(shell::Context& services) : ImageDownloader(services, Pixels::WhileCached) {}

  void clearCached() override;

private:
  bool touch(HouseImage& image, const engine::Touch& finger) override;

  engine::Task press;  ///< While it runs, touches are refused.
};

}  // namespace zumbalo::online
