#pragma once

#include <functional>

#include "engine/events/Dispatcher.h"
#include "engine/scene/Group.h"
#include "engine/scene/Shape.h"
#include "engine/scene/Text.h"
#include "engine/time/Task.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::ui {

/// A screen that says "Loading" and covers all else. It answers its three events on `app`.
class LoadScreen {
public:
  struct FadeIn {
    static constexpr engine::EventId id{"onLoadScreen", "fadeIn"};
    engine::Millis time = 500ms;
  };

  /// The loading is done. The screen goes once it has also been up long enough to be read.
  struct FadeOut {
    static constexpr engine::EventId id{"onLoadScreen", "fadeOut"};
    engine::Millis time = 300ms;
  };

  struct Hide {
    static constexpr engine::EventId id{"onLoadScreen", "hide"};
  };

  explicit LoadScreen(shell::Context& services);

  void show();
  void hide();
  void popOpen(engine::Millis time = 500ms, std::function<void()> onComplete = {});
  void popClose(engine::Millis time = 500ms, std::function<void()> onComplete = {});
  void fadeIn(engine::Millis time = 500ms);
  void fadeOut(engine::Millis time = 300ms);

private:
  void fadeOutIfReady(engine::Millis time);

  shell::Context& context;
  engine::Group group;
  engine::Rect bkgr;
  engine::Text txt;
  bool ready = false;  ///< One of the two things that a fade-out waits for has happened.
  engine::Task trans;
  engine::Listeners listeners;
};

}  // namespace zumbalo::ui
