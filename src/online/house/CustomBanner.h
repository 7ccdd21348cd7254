#pragma once

#include "online/house/ImageDownloader.h"

namespace zumbalo::online {

/// House images as banners: each opens its link when tapped. Whoever asks for them places and shows them.
class CustomBanner : public ImageDownloader {
public:
  using ImageDownloader::ImageDownloader;

  void clearCached() override;

private:
  bool touch(HouseImage& image, const engine::Touch& finger) override;

  engine::Task press;  ///< While it runs, touches are refused.
};

}  // namespace zumbalo::online
