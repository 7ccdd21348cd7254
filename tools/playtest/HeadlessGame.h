#pragma once

#include "app/App.h"
#include "app/Flags.h"
#include "platform/CurlHttp.h"
#include "platform/DiskFiles.h"
#include "platform/LinkSharing.h"
#include "platform/StderrLog.h"
#include "platform/Window.h"
#include "platform/graphics/TrueTypeFonts.h"
#include "platform/standins/Standins.h"
#include "playtest/Transcript.h"
#include "support/Bot.h"
#include "support/Harness.h"

namespace zumbalo::playtest {

/// The whole game in the test harness, on real files, pictures, fonts and HTTP, with all else taken from the fakes.
class HeadlessGame {
public:
  /// Starts the app. Throws std::runtime_error when it can't.
  HeadlessGame(const app::Flags& flags, test::Fakes& fakes, Transcript& transcript);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  ~HeadlessGame();

  test::Harness& harness() { return driver; }
  platform::Pixels screenshot();
  /// Lets the bot play for this many frames, or until the game-over menu is called for.
  void autoplay(int frames);

private:
  engine::Screen screen;
  /// Opened by the first screenshot, and closed after the last texture has gone.
  std::optional<platform::Window> window;
  platform::StderrLog log;
  platform::DiskFiles files;
  platform::GlTextures textures{platform::Upload::WhenDrawn};
  platform::TrueTypeFonts fonts{files, textures, screen.scale};
  platform::CurlHttp http;
  platform::LinkSharing sharing;
  test::Harness driver;
  engine::Subscription tracing;
  platform::Standins standins{driver.engine};
  app::App app;
  std::optional<test::Bot> bot;
};

}  // namespace zumbalo::playtest
