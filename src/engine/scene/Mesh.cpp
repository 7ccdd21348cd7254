/*
 * Turns an outline into rings of vertices and the triangles between them. The constructor first
 * makes the outline clockwise, then finds a normal for each corner, fills the innermost ring and
 * joins each ring to the next. Vertex positions are not stored: they follow from outline, normals
 * and ring offsets, while the indices count through the rings in order.
 */
#include "engine/scene/Mesh.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace zumbalo::engine {
namespace {

/// How far a sharp corner may reach, in stroke widths.
constexpr double longestMitre = 2.5;

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive where the outline runs clockwise on the screen.
double signedArea(std::span<const Vec2> outline) {
  double twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) twice += cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

Vec2 outwardNormal(Vec2 from, Vec2 to) {
  const Vec2 edge = to - from;
  return edge.length() > 0 ? Vec2{edge.y, -edge.x} * (1 / edge.length()) : Vec2{};
}

// Two unit normals add up to a shorter sum the sharper the corner, so 2 / length restores the
// reach. At a right angle the sum is 1.41 long, and so is the result.
Vec2 mitre(Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 sum = outwardNormal(before, corner) + outwardNormal(corner, after);
  const double length = sum.length();
  return length > 0 ? sum * (std::min(2 / length, longestMitre) / length) : Vec2{};
}

/// Cuts off one corner after another whose triangle holds no other corner.
void fillInside(std::span<const Vec2> outline, std::vector<std::uint16_t>& indices) {
  std::vector<std::uint16_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto triangleAt = [&left](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // An ear turns clockwise and has no other corner in or on its triangle. Corners are compared by
  // place, so a duplicate of a triangle's own corner does not block it.
  const auto isEar = [&](std::size_t i) {
    const auto triangle = triangleAt(i);
    const Vec2 a = outline[triangle[0]];
    const Vec2 b = outline[triangle[1]];
    const Vec2 c = outline[triangle[2]];
    return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint16_t other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                    cross(a - c, p - c) >= 0;
           });
  };
  while (left.size() >= 3) {
    // If no ear is found, the last corner is cut regardless, so the loop always ends.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(ear)) ++ear;
    for (const std::uint16_t corner : triangleAt(ear)) indices.push_back(corner);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
}

// Corner i of ring r is vertex r * count + i. With 4 corners, the last side of ring 1 gives 7, 4,
// 8 and 7, 8, 11.
void joinRings(std::size_t inner, std::size_t count, std::vector<std::uint16_t>& indices) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t here = inner * count + i;
    const std::size_t next = inner * count + (i + 1) % count;
    for (const std::size_t corner : {here, next, next + count, here, next + count, here + count}) {
      indices.push_back(static_cast<std::uint16_t>(corner));
    }
  }
}

// A width of 4 puts the stroke's edges at -2 and 2, each blended over one pixel.
std::vector<Mesh::Ring> ringsFor(double strokeWidth) {
  using Paint = Mesh::Ring::Paint;
  if (strokeWidth <= 0) return {{Paint::Fill, 0, -0.5}, {Paint::Clear, 0, 0.5}};
  const double half = strokeWidth / 2;
  return {
      {Paint::Fill, -half, -0.5}, {Paint::Stroke, -half, 0.5}, {Paint::Stroke, half, -0.5}, {Paint::Clear, half, 0.5}};
}

}  // namespace

Mesh::Mesh(std::vector<Vec2> corners, double strokeWidth) : outline(std::move(corners)), rings(ringsFor(strokeWidth)) {
  if (outline.empty()) return;
  // The normals and the ear test both take clockwise order for granted.
  if (signedArea(outline) < 0) std::ranges::reverse(outline);

  const std::size_t count = outline.size();
  bounds = Bounds::at(outline.front(), {});
  for (std::size_t i = 0; i < count; ++i) {
    normals.push_back(mitre(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]));
    bounds = bounds.including(Bounds::at(outline[i], {}));
  }

  fillInside(outline, indices);
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) joinRings(ring, count, indices);
}

}  // namespace zumbalo::engine
