#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "engine/scene/Pose.h"

namespace zumbalo::engine {

class DrawList;
class Group;

/// What a drawn thing is, for those who look at the screen without eyes.
struct Label {
  enum class Kind { Frame, Image, Text, Shape };

  Kind kind = Kind::Shape;
  std::string_view name;
};

/// Anything in the scene. It belongs to the object that made it, and leaves its group when it dies.
class Node {
public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Vec2 position() const { return {x, y}; }
  void setPosition(Vec2 place);
  void setScale(double scale) { xScale = yScale = scale; }
  /// Writes the numbers that the pose gives.
  void set(const Pose& pose);
  /// Makes it visible in the pose, and in whatever the pose leaves out at `home`, at full size, upright and opaque.
  void showAt(const Pose& pose, Vec2 home = {});

  /// Null while it is in no group.
  Group* parent() const { return holder; }
  void toFront();
  void toBack();
  /// Takes it off the screen until a group takes it in again.
  void removeFromParent();
  /// Goes to the front of another group, and stays at the same place on the screen.
  void moveInto(Group& group);

  /// Its size before its own scale and rotation.
  double width() const { return localBounds().width(); }
  double height() const { return localBounds().height(); }
  /// Its size after its own scale.
  Size scaledSize() const { return {width() * xScale, height() * yScale}; }
  /// Where it is drawn, in content units from the top left.
  Bounds contentBounds() const { return toContent()(localBounds()); }
  Vec2 localToContent(Vec2 point) const { return toContent()(point); }
  Vec2 contentToLocal(Vec2 point) const { return toContent().inverse()(point); }

  /// The handler hears the touches on this node and, for a group, on all that is in it. Null removes it.
  void onTouch(TouchHandler handler);
  std::weak_ptr<const TouchHandler> touchHandler() const { return touch; }

  /// Its extent in its own coordinates. Pictures, texts, rectangles and circles are centred on their origin.
  virtual Bounds localBounds() const = 0;
  virtual Transform toParent() const { return placed(anchor ? localBounds().pointAt(*anchor) : Vec2{}); }
  Transform toContent() const;
  virtual void draw(DrawList& list, const Transform& toScreen, double opacity) const = 0;
  virtual Label label() const { return {}; }
  virtual const Group* asGroup() const { return nullptr; }

  /// Calls `visit(double& number, double target)` for each number that the pose gives.
  template <typename Visit>
  void forEachNumber(const Pose& pose, Visit visit) {
    const auto offer = [&visit](double* number, const std::optional<double>& target) {
      if (number != nullptr && target) visit(*number, *target);
    };
    offer(&x, pose.x);
    offer(&y, pose.y);
    offer(&xScale, pose.xScale ? pose.xScale : pose.scl);
    offer(&yScale, pose.yScale ? pose.yScale : pose.scl);
    offer(&rotation, pose.rotation);
    offer(&alpha, pose.alpha);
    if (!pose.maskScale) return;
    if (Vec2* scale = maskScale()) {
      offer(&scale->x, pose.maskScale);
      offer(&scale->y, pose.maskScale);
    }
  }

  bool isVisible;
  double alpha;
  double x;
  double y;
  double xScale;
  double yScale;
  double rotation;  ///< Degrees, clockwise.
  /// The point of its bounds that stands at (x, y), and about which it scales and turns. Unset: its own origin.
  /// So setting it on a group anchors the group by the bounds of its children.
  std::optional<Vec2> anchor;

protected:
  Node(Group* parent, const Setup& setup);

  /// The map to the parent's coordinates that puts `pivot` at (x, y).
  Transform placed(Vec2 pivot) const;
  virtual Vec2* maskScale() { return nullptr; }

private:
  friend class Group;

  Group* holder = nullptr;
  std::shared_ptr<const TouchHandler> touch;
};

}  // namespace zumbalo::engine
