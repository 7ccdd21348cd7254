#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/time/Task.h"

namespace zumbalo::engine {
class Clock;
}

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::app {

/// The maker's emblem over the letters of its name. Nothing of it shows until `animIn`.
class WordMark {
public:
  WordMark(shell::Context& services, engine::Group& disp);

  /// The emblem hops, the letters rise one after another, and `onComplete` follows when the last has settled.
  void animIn(std::function<void()> onComplete);

private:
  engine::Clock& clock;
  engine::Image logo;
  engine::Group txt;
  std::deque<engine::Image> letters;
  engine::Tasks animations;
};

}  // namespace zumbalo::app
