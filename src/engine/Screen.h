#pragma once

#include <string_view>

#include "engine/Geometry.h"

namespace zumbalo::engine {

/// The content area that a screen of a given size gets. It is fixed at start-up and letterboxed from then on.
struct Screen {
  Screen(int pixelWidth, int pixelHeight);

  /// "", "@2x" or "@4x": the ending of the image files that suit this screen.
  std::string_view imageSuffix() const;
  Bounds bounds() const { return Bounds::at({}, content); }

  Size pixels;
  double aspectRatio;  ///< The long side over the short side.
  Size content;        ///< In content units; always landscape.
  double scale;        ///< Pixels to a content unit.
  int imageScale;      ///< 1, 2 or 4: pixels to a content unit in the image files that suit this screen.
};

/// Where a content area lies in a window, in pixels: as large as fits, and centred.
Bounds letterbox(Size content, Size window);

/// The ending of the image files drawn at 1, 2 or 4 pixels to a content unit.
std::string_view imageSuffixFor(int imageScale);

}  // namespace zumbalo::engine
