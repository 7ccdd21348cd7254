#pragma once

namespace zumbalo::engine {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  static constexpr Color grey(double level) { return {level, level, level}; }
  static constexpr Color bytes(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

  /// The colour that lies the fraction `t` of the way to `other`.
  constexpr Color towards(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
/// What lies behind an open menu or dialog.
inline constexpr Color dim = black.withAlpha(0.5);
/// The fill of an area that is there only to be touched.
inline constexpr Color hitArea = black.withAlpha(0.004);
}  // namespace colors

}  // namespace zumbalo::engine
