#pragma once

#include "app/App.h"
#include "platform/standins/Standins.h"
#include "support/Harness.h"

namespace zumbalo::test {

/// One launch of the whole app. The machine outlives it, so that a second launch finds the first one's files.
class Game : public Harness {
public:
  explicit Game(Fakes& machine, const shell::Launch& launch = {}, const engine::Screen& screen = wideScreen)
      : Harness(machine, screen), standins(engine), app(engine, standins.plugins(), launch) {}

  shell::UserRecord& user() { return app.context.data.user; }

  platform::Standins standins;
  app::App app;
};

}  // namespace zumbalo::test
