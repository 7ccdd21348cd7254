#pragma once

#include "engine/ports/AdsLibrary.h"
#include "shell/documents/AdsConfig.h"

namespace zumbalo::shell {
class Context;
}

namespace zumbalo::online {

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
