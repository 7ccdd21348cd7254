#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zumbalo::engine {

/// A point or an offset. y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  double length() const { return std::sqrt(x * x + y * y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, given by its edges.
struct Bounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Bounds centred(Size size) {
    return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
  }
  static constexpr Bounds at(Vec2 topLeft, Size size) {
    return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr bool isEmpty() const { return right <= left || bottom <= top; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

  /// The point that lies the given fractions of the way across and down.
  constexpr Vec2 pointAt(Vec2 fraction) const { return {left + fraction.x * width(), top + fraction.y * height()}; }
  constexpr Vec2 centre() const { return pointAt({0.5, 0.5}); }

  constexpr Bounds movedBy(Vec2 offset) const {
    return {left + offset.x, top + offset.y, right + offset.x, bottom + offset.y};
  }
  constexpr Bounds including(const Bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr Bounds within(const Bounds& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The smallest upright rectangle around the mapped one.
  Bounds operator()(const Bounds& box) const {
    const Vec2 centre = (*this)(box.centre());
    const Size size{std::abs(a) * box.width() + std::abs(c) * box.height(),
                    std::abs(b) * box.width() + std::abs(d) * box.height()};
    return Bounds::centred(size).movedBy(centre);
  }

  /// The map that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  constexpr double determinant() const { return a * d - b * c; }

  /// The way back. A map that flattens everything has none, and gives one that flattens too.
  constexpr Transform inverse() const {
    const double k = determinant() == 0 ? 0 : 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }

  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace zumbalo::engine
