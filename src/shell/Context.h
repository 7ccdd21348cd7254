#pragma once

#include "engine/Engine.h"
#include "shell/AnalyticsEvents.h"
#include "shell/Charsets.h"
#include "shell/Data.h"
#include "shell/FileIO.h"
#include "shell/Globals.h"
#include "shell/Logger.h"
#include "shell/SoundEvents.h"
#include "shell/Sprites.h"

namespace zumbalo::shell {

/// What every object of the app is built with: the engine, and the services that there is one of.
/// Making it settles the globals and the language, loads the stored documents and counts the launch.
class Context {
public:
  Context(engine::Engine& host, const Launch& launch);

  /// The configuration in use.
  const Config& config() const { return data.server(); }
  engine::Typeface& font(std::string_view name, double size) const { return engine.ports.fonts.face(name, size); }
  /// An image file among the resources. One that can't be loaded is logged and shows nothing.
  engine::FrameRef image(std::string_view path, std::optional<engine::Size> size = {}) const;

  void play(Sfx sound) { app.send(PlaySound{sound}); }
  void logEvent(std::string msg, AnalyticsParams params = {}) { app.send(LogEvent{std::move(msg), std::move(params)}); }
  /// Opens a web, mail, SMS or app-store address, and tells whether it did.
  /// Links come from remote documents, so any other kind is logged and ignored.
  bool openUrl(std::string_view url) const;

  engine::Engine& engine;
  engine::Clock& clock;
  engine::Random& random;
  Globals globals;
  const Logger log;
  FileIO fileIO;
  /// The app-wide dispatcher.
  engine::Dispatcher app;
  Data data;
  Sprites sprites;
  Charsets charsets;

private:
  Globals& settledGlobals();

  engine::Subscription systemEvents;
};

}  // namespace zumbalo::shell
