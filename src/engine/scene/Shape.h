#pragma once

#include "engine/Color.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

namespace zumbalo::engine {

enum class GradientDirection { Down, Up, Right, Left };

/// The second colour of a fill that fades from one edge to the opposite one.
struct Gradient {
  Color to;
  GradientDirection direction = GradientDirection::Down;
};

struct ShapeStyle {
  Color fill;
  std::optional<Gradient> gradient;
  Color stroke;
  double strokeWidth = 0;   ///< Half of it lies on either side of the outline.
  double cornerRadius = 0;  ///< Rectangles only.
};

/// A filled outline with smooth edges.
class Shape : public Node {
public:
  void setStrokeWidth(double width);

  Bounds localBounds() const override { return mesh.bounds; }
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override;
  Label label() const override { return {Label::Kind::Shape, kind}; }

  Color fill;
  std::optional<Gradient> gradient;
  Color stroke;

protected:
  Shape(Group& parent, std::string_view name, std::vector<Vec2> outline, const ShapeStyle& style, const Setup& setup);

private:
  Color fillAt(Vec2 point) const;
  bool isUprightBox(const Transform& toScreen) const;

  std::string_view kind;
  Mesh mesh;
};

class Rect : public Shape {
public:
  Rect(Group& parent, Size size, const ShapeStyle& style = {}, const Setup& setup = {});
};

class Circle : public Shape {
public:
  Circle(Group& parent, double radius, const ShapeStyle& style = {}, const Setup& setup = {});
};

/// Its corners are given about its origin. It may be concave.
class Polygon : public Shape {
public:
  Polygon(Group& parent, std::span<const Vec2> corners, const ShapeStyle& style = {}, const Setup& setup = {});
};

/// A straight stroke in the style's `stroke` and `strokeWidth`.
class Line : public Shape {
public:
  Line(Group& parent, Vec2 from, Vec2 to, const ShapeStyle& style, const Setup& setup = {});
};

}  // namespace zumbalo::engine
