#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Shape.h"
#include "engine/time/Task.h"

namespace zumbalo::engine {

class Clock;
class TouchRouter;

struct ScrollOptions {
  Size size;
  bool scrollsHorizontally = false;
  bool scrollsVertically = false;
  double friction = 0.85;  ///< The share of its speed that a fling keeps from one step to the next.
  double rightPadding = 0;
  double bottomPadding = 0;
  std::optional<Color> background;
};

/// A window onto a larger group that a finger drags and flings, and that springs back at its ends.
class ScrollWidget : public Container {
public:
  ScrollWidget(Group& parent, Clock& gameClock, TouchRouter& router, const ScrollOptions& settings,
               const Setup& setup = {});

  /// Scrolls with a finger that came down on something inside, which hears no more of it.
  void takeFocus(const Touch& touch);

  /// Fixes how wide the content counts as, in place of the extent of what is in it.
  void setScrollWidth(double width) { scrollWidth = width; }
  /// Moves the content's origin: (0, 0) is the start, and further on is negative.
  void scrollTo(Vec2 target, Millis time);

private:
  bool touch(const Touch& touch);
  void drag(Vec2 fingerPosition);
  void coast();
  Bounds range() const;

  Clock& clock;
  TouchRouter& touches;
  ScrollOptions options;
  Rect background;
  Group corner;

public:
  /// What scrolls. Its origin is the widget's top left corner while it is at the start.
  Group content;

private:
  std::optional<double> scrollWidth;
  std::optional<int> finger;
  Vec2 lastFingerPosition;
  Vec2 lastContentPosition;
  Vec2 velocity;  ///< In units a step.
  Task motion;
};

}  // namespace zumbalo::engine
