#pragma once

#include "engine/Geometry.h"

namespace zumbalo::platform {

/// Where a triangle's colour comes from.
enum class Fill {
  Plain,
  Textured,
  Minified,  ///< A texture with far more pixels than it covers. One sample of it would shimmer, so it takes four.
};

/// One GL program that does no more than its kind of triangle needs, since software GL pays for every instruction.
class Shader {
public:
  enum Attribute : unsigned { Position, Uv, Color };
  static constexpr int pictureUnit = 0;
  static constexpr int maskUnit = 1;

  /// Throws std::runtime_error when the driver refuses it.
  Shader(Fill fill, bool isMasked);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  struct Settings {
    engine::Transform contentToClip;
    engine::Transform contentToMask;
    engine::Size picturePixels;
  };

  /// Makes it the program that draws.
  void use(const Settings& settings);

private:
  unsigned program;
  int toClipLocation;
  int toMaskLocation;
  int picturePixelsLocation;
};

}  // namespace zumbalo::platform
