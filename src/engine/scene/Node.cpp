/*
 * Links nodes to their groups and turns position, scale, rotation and anchor into transforms.
 * Every change of group goes through `Group::insert` and `Group::remove`, which keep the group's
 * list and `holder` in step. `toContent` multiplies the maps from the node up to its root.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Group.h"

namespace zumbalo::engine {

Node::Node(Group* parent, const Setup& setup)
    : isVisible(setup.isVisible),
      alpha(setup.alpha),
      x(setup.x),
      y(setup.y),
      xScale(setup.scl),
      yScale(setup.scl),
      rotation(setup.rotation),
      anchor(setup.anchor) {
  if (parent != nullptr) parent->insert(*this);
}

Node::~Node() { removeFromParent(); }

void Node::setPosition(Vec2 place) {
  x = place.x;
  y = place.y;
}

void Node::set(const Pose& pose) {
  forEachNumber(pose, [](double& number, double target) { number = target; });
}

void Node::showAt(const Pose& pose, Vec2 home) {
  isVisible = true;
  set({.x = home.x, .y = home.y, .scl = 1, .rotation = 0, .alpha = 1});
  set(pose);
}

void Node::toFront() {
  if (holder != nullptr) holder->insert(*this);
}

void Node::toBack() {
  if (holder != nullptr) holder->insert(*this, 0);
}

void Node::removeFromParent() {
  if (holder != nullptr) holder->remove(*this);
}

// The place is read before `insert` changes the holder. Only the position is converted; scale and
// rotation then act within the new group.
void Node::moveInto(Group& group) {
  const Vec2 onScreen = holder != nullptr ? holder->localToContent(position()) : position();
  setPosition(group.contentToLocal(onScreen));
  group.insert(*this);
}

void Node::onTouch(TouchHandler handler) {
  touch = handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
}

Transform Node::toContent() const { return holder != nullptr ? holder->toContent() * toParent() : toParent(); }

Transform Node::placed(Vec2 pivot) const {
  Transform map{.a = xScale, .d = yScale};
  if (rotation != 0) {
    const double cosine = std::cos(radians(rotation));
    const double sine = std::sin(radians(rotation));
    map = {.a = cosine * xScale, .b = sine * xScale, .c = -sine * yScale, .d = cosine * yScale};
  }
  // Taken while the map has no shift yet: at x 100 and scale 2, a pivot at 10 maps to 20, so the
  // shift is 80.
  const Vec2 shift = position() - map(pivot);
  map.tx = shift.x;
  map.ty = shift.y;
  return map;
}

}  // namespace zumbalo::engine
