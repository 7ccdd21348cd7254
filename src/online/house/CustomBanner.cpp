/*
 * Lets one tap animation run at a time, and opens the tapped image's link when it ends.
 */
#include "online/house/CustomBanner.h"

namespace zumbalo::online {

void CustomBanner::clearCached() {
  // The running task refers to an image that the next call destroys.
  press.cancel();
  ImageDownloader::clearCached();
}

bool CustomBanner::touch(HouseImage& image, const engine::Touch& finger) {
  if (press) return false;
  if (finger.began()) press = animClick(image).then([this, &image] { openLinkOf(image); });
  return true;
}

}  // namespace zumbalo::online
