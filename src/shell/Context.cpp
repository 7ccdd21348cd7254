/*
 * Brings up the app's shared services in order and links them to the engine. Construction settles
 * the globals, loads the stored data, copies the player's sound settings into the globals and then
 * begins to listen for system events, of which only a suspend is passed on to `app`.
 */
#include "shell/Context.h"

#include "shell/AppEvents.h"
#include "shell/Language.h"

namespace zumbalo::shell {
namespace {

std::string_view nameOf(engine::SystemEvent event) {
  switch (event) {
    case engine::SystemEvent::Start: return "applicationStart";
    case engine::SystemEvent::Suspend: return "applicationSuspend";
    case engine::SystemEvent::Resume: return "applicationResume";
    case engine::SystemEvent::Exit: return "applicationExit";
  }
  return {};
}

}  // namespace

// Initialisation follows the order of declaration in the class, which matters because later
// members use earlier ones: `fileIO` takes `log`, and `data` takes `fileIO`.
Context::Context(engine::Engine& host, const Launch& launch)
    : engine(host),
      clock(host.clock),
      random(host.ports.random),
      globals(launch, host.screen, host.ports.device),
      log(host.ports.log, globals.prodMode),
      fileIO(host.ports.files, log, globals.prodMode),
      app(host.trace),
      data(fileIO, host.ports.keyring, settledGlobals(), log),
      sprites(host, log),
      charsets(host, log) {
  // Read here because the user record exists only once `data` has been built.
  globals.musicOn = data.user.music;
  globals.soundOn = data.user.sfx;
  systemEvents = engine.systemEvents.listen([this](engine::SystemEvent event) {
    log.force("app:onSystemEvent(type={})", nameOf(event));
    if (event == engine::SystemEvent::Suspend) app.send(ApplicationSuspend{});
  });
}

/// The language is read from a file and names the configuration copy, so it comes between `fileIO` and `data`.
Globals& Context::settledGlobals() {
  globals.lang = chooseLanguage(fileIO, engine.ports.device, log);
  logEnvironment(log, globals, engine.screen, engine.ports.device);
  return globals;
}

engine::FrameRef Context::image(std::string_view path, std::optional<engine::Size> size) const {
  engine::FrameRef picture = engine.images.load(path, {.size = size});
  if (!picture) log.force("IMAGES >> error: cannot load {}", path);
  return picture;
}

bool Context::openUrl(std::string_view url) const {
  if (!engine::Browser::mayOpen(url)) {
    log.force("LINKS >> ignored: {}", url);
    return false;
  }
  engine.ports.browser.open(url);
  return true;
}

}  // namespace zumbalo::shell
