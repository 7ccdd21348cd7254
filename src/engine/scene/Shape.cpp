/*
 * Builds one closed outline in local coordinates for each kind of shape and gives it to a mesh,
 * which supplies normals, rings and triangle indices. Drawing goes round the outline once per ring
 * and pushes the points along their normals, so the same outline yields fill, stroke and faded
 * edge. Colours are read at draw time and can change freely, while a new stroke width means a new
 * mesh.
 */
#include "engine/scene/Shape.h"

#include "engine/DrawList.h"

namespace zumbalo::engine {
namespace {

constexpr int segmentsInCorner = 8;
constexpr int segmentsInCircle = 64;

Vec2 onCircle(double radius, double degrees) {
  return Vec2{std::cos(radians(degrees)), std::sin(radians(degrees))} * radius;
}

// Goes clockwise on the screen from the left end of the top left corner. A 100 by 60 box with
// radius 10 has its arc centres 80 by 40 apart, so the first arc runs from (-50, -20) to (-40,
// -30).
std::vector<Vec2> rectOutline(Size size, double cornerRadius) {
  // Opposite corners stop just short of meeting, so that no two points of the outline fall together.
  const double radius = std::min({cornerRadius, size.width * 0.499, size.height * 0.499});
  const Bounds centres = Bounds::centred({size.width - 2 * radius, size.height - 2 * radius});
  // A sharp corner gives one point and a round one nine. `isUprightBox` relies on a sharp
  // rectangle having exactly four.
  const int segments = radius > 0 ? segmentsInCorner : 0;
  std::vector<Vec2> outline;
  double angle = 180;
  for (const Vec2 corner : {anchors::topLeft, anchors::topRight, anchors::bottomRight, anchors::bottomLeft}) {
    for (int i = 0; i <= segments; ++i) {
      outline.push_back(centres.pointAt(corner) + onCircle(radius, angle + 90.0 * i / segmentsInCorner));
    }
    angle += 90;
  }
  return outline;
}

// The first point is not repeated at the end: the last lies one segment, 5.625 degrees, short of
// it.
std::vector<Vec2> circleOutline(double radius) {
  std::vector<Vec2> outline(segmentsInCircle);
  for (int i = 0; i < segmentsInCircle; ++i) outline[i] = onCircle(radius, 360.0 * i / segmentsInCircle);
  return outline;
}

std::vector<Vec2> lineOutline(Vec2 from, Vec2 to, double width) {
  const Vec2 along = to - from;
  // No direction can be taken from a line without length, and the division below would be by zero.
  if (along.length() == 0) return {};
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2 this is (0,
  // -1), so the corners are (0, -1), (10, -1), (10, 1) and (0, 1).
  const Vec2 side = Vec2{along.y, -along.x} * (width / 2 / along.length());
  return {from + side, to + side, to - side, from - side};
}

}  // namespace

// The name is kept as a view, so its characters must outlive the shape. The classes below pass
// literals.
Shape::Shape(Group& parent, std::string_view name, std::vector<Vec2> outline, const ShapeStyle& style,
             const Setup& setup)
    : Node(&parent, setup),
      fill(style.fill),
      gradient(style.gradient),
      stroke(style.stroke),
      kind(name),
      mesh(std::move(outline), style.strokeWidth) {}

void Shape::setStrokeWidth(double width) { mesh = Mesh{mesh.outline, width}; }

// Needs a gradient to be set, as it reads it unchecked. With `Up`, a point a quarter of the way
// down gets a share of 0.75.
Color Shape::fillAt(Vec2 point) const {
  const double across = (point.x - mesh.bounds.left) / mesh.bounds.width();
  const double down = (point.y - mesh.bounds.top) / mesh.bounds.height();
  switch (gradient->direction) {
    case GradientDirection::Down: return fill.towards(gradient->to, down);
    case GradientDirection::Up: return fill.towards(gradient->to, 1 - down);
    case GradientDirection::Right: return fill.towards(gradient->to, across);
    case GradientDirection::Left: return fill.towards(gradient->to, 1 - across);
  }
  return fill;
}

// The kind is checked too, because a polygon or a line can also have four points and yet be
// slanted in its own coordinates.
bool Shape::isUprightBox(const Transform& toScreen) const {
  return mesh.outline.size() == 4 && toScreen.b == 0 && toScreen.c == 0 && kind == "rect";
}

void Shape::draw(DrawList& list, const Transform& toScreen, double opacity) const {
  using Paint = Mesh::Ring::Paint;
  // The determinant is the change in area, so its root is a mean scale: 2 across and 0.5 down
  // count as 1.
  const double pixelsPerLocalUnit = std::sqrt(std::abs(toScreen.determinant())) * list.pixelsPerUnit();
  // Skips what is thinner than a quarter of a pixel. This also catches a scale of zero before it
  // is divided by below.
  if (std::min(mesh.bounds.width(), mesh.bounds.height()) * pixelsPerLocalUnit < 0.25) return;
  if (fill == colors::hitArea && !gradient) return;

  // Upright boxes keep hard edges, so that two of them meet without a seam.
  const double pixel = isUprightBox(toScreen) ? 0 : 1 / pixelsPerLocalUnit;
  // The indices count on rings times points vertices, ring after ring, so the loops below must
  // write exactly that many in that order.
  Vertex* vertex = list.addTriangles(nullptr, mesh.rings.size() * mesh.outline.size(), mesh.indices).data();
  for (const Mesh::Ring& ring : mesh.rings) {
    // The fringe is in pixels and the offset in local units. At 2 pixels per unit, a fringe of 1
    // adds half a unit.
    const double outward = ring.offset + ring.fringe * pixel;
    const bool isGraded = ring.paint == Paint::Fill && gradient;
    const PackedColor color = pack(ring.paint == Paint::Fill ? fill : stroke, ring.paint == Paint::Clear ? 0 : opacity);
    for (std::size_t i = 0; i < mesh.outline.size(); ++i) {
      const Vec2 place = toScreen(mesh.outline[i] + mesh.normals[i] * outward);
      *vertex++ = {static_cast<float>(place.x), static_cast<float>(place.y), 0, 0,
                   isGraded ? pack(fillAt(mesh.outline[i]), opacity) : color};
    }
  }
}

Rect::Rect(Group& parent, Size size, const ShapeStyle& style, const Setup& setup)
    : Shape(parent, "rect", rectOutline(size, style.cornerRadius), style, setup) {}

Circle::Circle(Group& parent, double radius, const ShapeStyle& style, const Setup& setup)
    : Shape(parent, "circle", circleOutline(radius), style, setup) {}

Polygon::Polygon(Group& parent, std::span<const Vec2> corners, const ShapeStyle& style, const Setup& setup)
    : Shape(parent, "polygon", {corners.begin(), corners.end()}, style, setup) {}

// The width goes into the outline and the stroke colour becomes the fill, so the mesh itself gets
// a stroke width of 0.
Line::Line(Group& parent, Vec2 from, Vec2 to, const ShapeStyle& style, const Setup& setup)
    : Shape(parent, "line", lineOutline(from, to, style.strokeWidth), {.fill = style.stroke}, setup) {}

}  // namespace zumbalo::engine
