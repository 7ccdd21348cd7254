#pragma once

#include "engine/events/Dispatcher.h"
#include "engine/ports/AdsLibrary.h"
#include "engine/time/Millis.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

/// A video has ended, so a screen that waited on it for more time may close. Sent on `app`.
struct CloseOutOfTimeMenu {
  static constexpr engine::EventId id{"onScopeEvent", "closeOutOfTimeMenu"};
  engine::Millis time = 250ms;
};

/// Serves rewarded videos, and tells the latest requester, once, how the video ended.
class Vungle {
public:
  Vungle(shell::Context& services, engine::AdsLibrary& library, const shell::AdNetwork& group);

private:
  void adListener(const engine::AdReport& report);
  void answer(bool success);

  shell::Context& context;
  std::function<void(bool)> onComplete;
  engine::Listeners listeners;
};

}  // namespace zumbalo::online
