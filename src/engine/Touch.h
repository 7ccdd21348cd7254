#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace zumbalo::engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One moment of one finger. Positions are in content units from the top left.
struct Touch {
  bool began() const { return phase == TouchPhase::Began; }
  bool moved() const { return phase == TouchPhase::Moved; }
  bool ended() const { return phase == TouchPhase::Ended; }
  /// Ended or cancelled.
  bool isOver() const { return ended() || phase == TouchPhase::Cancelled; }

  TouchPhase phase = TouchPhase::Began;
  int id = 0;
  Vec2 position;
  Vec2 start;  ///< Where this finger came down. The router fills it in.
};

/// Answers true to claim the touch, and false to let it pass to what lies behind.
using TouchHandler = std::function<bool(const Touch&)>;

/// The handler of something that only keeps touches from what lies behind it.
inline bool swallowTouch(const Touch& /*touch*/) { return true; }

}  // namespace zumbalo::engine
