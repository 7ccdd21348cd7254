#pragma once

#include <span>
#include <vector>

#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"

namespace zumbalo::engine {

/// An image whose alpha says how much of a group shows. Nothing shows outside it.
struct Mask {
  FrameRef image;  ///< Null: no mask.
  Vec2 offset;     ///< Of the image's centre from the group's origin.
  Vec2 scale{1, 1};
};

/// A node that orders other nodes, back to front, and moves, scales and fades them as one. It owns none of them.
class Group : public Node {
public:
  /// A group that is in no other: the root, or one that is put somewhere later.
  explicit Group(const Setup& setup = {}) : Node(nullptr, setup) {}
  /// Not a copy constructor: the new group goes into `parent`.
  explicit Group(Group& parent, const Setup& setup = {}) : Node(&parent, setup) {}
  ~Group() override;

  /// Takes a node from wherever it is and puts it in front.
  void insert(Node& child);
  /// The same, at a place counted from 0 at the back.
  void insert(Node& child, std::size_t index);
  std::span<Node* const> children() const { return ordered; }

  /// The bounds of all its children, the hidden ones too.
  Bounds localBounds() const override;
  /// The rectangle, in its own coordinates, outside which nothing of it shows or can be touched.
  virtual std::optional<Bounds> window() const;
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override;
  const Group* asGroup() const override { return this; }

  /// Of masks within masks, the outer ones only clip to their rectangles.
  Mask mask;

protected:
  Vec2* maskScale() override { return &mask.scale; }

private:
  friend class Node;

  void remove(Node& child);
  void drawChildren(DrawList& list, const Transform& toScreen, double opacity) const;
  Bounds maskBounds() const;

  std::vector<Node*> ordered;
};

/// A group that shows only what lies inside a rectangle.
///
/// Its children's origin is always at (x, y). The anchor says which point of the rectangle lies there too, so a bar
/// that is anchored at an edge fills from that edge as the rectangle's size changes.
class Container : public Group {
public:
  Container(Group& parent, Size windowSize, const Setup& setup = {}) : Group(parent, setup), size(windowSize) {}

  Bounds localBounds() const override;
  Transform toParent() const override { return placed({}); }
  std::optional<Bounds> window() const override;

  Size size;
};

}  // namespace zumbalo::engine
