/*
 * Derives a landscape content area from the screen's pixels, then the scale that fits it in, and
 * from that the image files to use.
 */
#include "engine/Screen.h"

namespace zumbalo::engine {
namespace {

constexpr Size smallestContent{480, 320};
constexpr double doubleImagesFrom = 1.5;
constexpr double quadrupleImagesFrom = 3;

// Keeps the screen's shape while neither side falls below the smallest content. 1136 by 640 gives
// 568 by 320, and 1024 by 768 gives 480 by 360. Both sides must be above zero.
Size contentFor(Size pixels) {
  const double longSide = std::max(pixels.width, pixels.height);
  const double shortSide = std::min(pixels.width, pixels.height);
  // Multiplying first keeps an exact fit exact, so that it is not rounded up.
  return {std::max(smallestContent.width, std::ceil(smallestContent.height * longSide / shortSide)),
          std::max(smallestContent.height, std::ceil(smallestContent.width * shortSide / longSide))};
}

double scaleToFit(Size content, Size window) {
  return std::min(window.width / content.width, window.height / content.height);
}

int imageScaleFor(double scale) {
  if (scale >= quadrupleImagesFrom) return 4;
  return scale >= doubleImagesFrom ? 2 : 1;
}

}  // namespace

// Each member is worked out from those before it, so their order in the struct matters.
Screen::Screen(int pixelWidth, int pixelHeight)
    : pixels{static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)},
      aspectRatio(std::max(pixels.width, pixels.height) / std::min(pixels.width, pixels.height)),
      content(contentFor(pixels)),
      scale(scaleToFit(content, pixels)),
      imageScale(imageScaleFor(scale)) {}

std::string_view Screen::imageSuffix() const { return imageSuffixFor(imageScale); }

// 480 by 320 in a window of 1000 by 640 is scaled by 2 and lies from 20 to 980 across.
Bounds letterbox(Size content, Size window) {
  const double scale = scaleToFit(content, window);
  return Bounds::centred({content.width * scale, content.height * scale})
      .movedBy({window.width / 2, window.height / 2});
}

std::string_view imageSuffixFor(int imageScale) {
  if (imageScale == 4) return "@4x";
  return imageScale == 2 ? "@2x" : "";
}

}  // namespace zumbalo::engine
